#include "storm/Generator.h"
#include "storm/Random.h"
#include "storm/Session.h"
#include "storm/Shrinker.h"

#include "toolkit/Application.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// A long random session on the real board, checked after every event against a model
// that knows only the layout table, the rules of the game and how Qt hands out the mouse.
// A failure is shrunk to the shortest replay that still shows it.
//
// SKALOROST_STORM_SEED picks the session (decimal or 0x hex), SKALOROST_STORM_EVENTS its
// length, so that a slower build can play a shorter one.

namespace {

constexpr std::uint64_t kDefaultSeed = 0x5ca1ab1e;
constexpr long kDefaultEvents = 100000;

std::uint64_t seedFromEnvironment()
{
    const QByteArray seed = qgetenv("SKALOROST_STORM_SEED");
    return seed.isEmpty() ? kDefaultSeed : std::strtoull(seed.constData(), nullptr, 0);
}

long eventsFromEnvironment()
{
    bool ok = false;
    const long events = qEnvironmentVariable("SKALOROST_STORM_EVENTS").toLong(&ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

} // namespace

class StormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { toolkit::Application::useBoardStyle(); }

    void randomSessionKeepsEveryInvariantOfTheBoard()
    {
        using namespace storm;
        const std::uint64_t seed = seedFromEnvironment();
        const long events = eventsFromEnvironment();
        std::printf("storm: seed %llu (SKALOROST_STORM_SEED), %ld events (SKALOROST_STORM_EVENTS)\n",
                    static_cast<unsigned long long>(seed), events);
        std::fflush(stdout);

        Random random(seed);
        // A few minutes before midnight, so that every session sees the day turn.
        const int clock = kSecondsPerDay - 60 - random.below(240);
        Generator generator(random.next());
        std::vector<Step> played;
        played.reserve(std::size_t(events));
        std::optional<Broken> broken;
        {
            Session session(clock);
            QElapsedTimer timer;
            timer.start();
            while (!broken && long(played.size()) < events) {
                played.push_back(generator.next(session.expected()));
                broken = session.play(played.back());
            }
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            const Expected::Figures &f = session.expected().figures();
            std::printf("storm: seed %llu, %zu events (%ld input events to Qt) in %.1f s, %.0f events/s\n"
                        "storm: %ld drops moved a flag, %ld left it; %ld clicks, %ld boxes, %ld counts started, "
                        "%ld stopped at 60\n"
                        "storm: %ld boxes opened in the middle of a drag\n",
                        static_cast<unsigned long long>(seed), played.size(), session.inputEvents(), seconds,
                        double(played.size()) / seconds, f.dropsThatMoved, f.dropsRefused, f.clicks, f.boxes,
                        f.starts, f.stops, f.boxesMidDrag);
            std::fflush(stdout);
        }
        if (!broken)
            return;

        std::printf("storm: event %zu of seed %llu breaks \"%s\": %s\nstorm: shrinking...\n", played.size(),
                    static_cast<unsigned long long>(seed), broken->invariant.c_str(), broken->detail.c_str());
        std::fflush(stdout);
        Shrinker shrinker(broken->invariant);
        const Replay shortest = shrinker.shrink({clock, played});
        const std::string report = "seed " + std::to_string(seed) + ", event " + std::to_string(played.size())
                                   + " breaks \"" + broken->invariant + "\": " + broken->detail
                                   + "\nshortest replay found (" + std::to_string(shortest.steps.size())
                                   + " events; " + std::to_string(shrinker.replayed())
                                   + " events replayed to find it):\n" + replayText(shortest);
        QFAIL(report.c_str());
    }
};

QTEST_MAIN(StormTest)
#include "tst_storm.moc"
