#include "DropTexture.h"

#include "Blend.h"

#include <QImage>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

namespace {

constexpr int kWidth = 148;
constexpr int kHeight = 446;
constexpr int kDrops = 500;
constexpr std::uint32_t kSeed = 0x5CA1A2u;

// The colour of each shade, mixed between neighbouring rows: the background, at 0, is
// the commonest colour, the drops' bodies a deeper cyan, their rims darker up to 1,
// and their highlights brighter down to -1.
struct Stop {
    double shade;
    QRgb colour;
};
const Stop kPalette[] = {
    {-1.0, qRgb(0xE7, 0xFF, 0xFF)},
    {0.0, qRgb(0xBD, 0xEF, 0xF7)},
    {0.3, qRgb(0xA6, 0xE2, 0xEE)},
    {1.0, qRgb(0x63, 0x9C, 0xA5)},
};

// Xorshift, so that the texture does not depend on the standard library's engines.
class Random
{
public:
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state / 4294967296.0;
    }

private:
    std::uint32_t m_state = kSeed;
};

// A drop's shade at rho, the distance from its middle as a fraction of its radius; h is
// the closeness to its highlight spot, 1 at the spot's middle and 0 at its edge. Larger
// drops have darker rims and brighter highlights.
double dropShade(double radius, double rho, double h)
{
    const double body = 0.1 + 0.1 * rho * rho;
    const double rim = std::min(1.0, 0.2 + radius / 10) * smoothstep(0.78, 0.95, rho);
    const double shade = std::max(body, rim);
    const double shine = std::min(1.0, 0.2 + radius / 8) * std::max(0.0, h);
    return shade * (1 - shine) - shine;
}

QRgb colourOf(double shade)
{
    const Stop *upper = std::find_if(std::begin(kPalette) + 1, std::end(kPalette) - 1,
                                     [&](const Stop &stop) { return shade <= stop.shade; });
    const Stop &lower = upper[-1];
    const double t = std::clamp((shade - lower.shade) / (upper->shade - lower.shade), 0.0, 1.0);
    return mix(lower.colour, upper->colour, t);
}

} // namespace

QImage drawDropTexture()
{
    std::vector<double> shade(kWidth * kHeight, 0.0);
    Random random;
    for (int drop = 0; drop < kDrops; ++drop) {
        const double cx = random.next() * kWidth;
        const double cy = random.next() * kHeight;
        const double u = random.next();
        const double radius = 1.2 + 11.0 * u * u * u;
        const double spot = std::max(0.8, 0.3 * radius);
        const QPointF shine(cx - 0.38 * radius, cy - 0.38 * radius);
        for (int y = std::max(0, int(cy - radius - 1)); y < std::min(kHeight, int(cy + radius + 2)); ++y) {
            for (int x = std::max(0, int(cx - radius - 1)); x < std::min(kWidth, int(cx + radius + 2)); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
                // Coverage of the texel by the drop's edge, so small drops stay round.
                const double cover = std::clamp(radius - d + 0.5, 0.0, 1.0);
                if (cover <= 0)
                    continue;
                const double toSpot = std::sqrt((px - shine.x()) * (px - shine.x()) + (py - shine.y()) * (py - shine.y())) / spot;
                double &s = shade[y * kWidth + x];
                s += (dropShade(radius, std::min(1.0, d / radius), 1 - toSpot * toSpot) - s) * cover;
            }
        }
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            line[x] = colourOf(shade[y * kWidth + x]);
    }
    return image;
}

} // namespace art
