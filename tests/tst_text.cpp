/*
 * Feeds strings to toolkit::Val and checks the double that comes back, then runs the same rows
 * again while the C library writes its decimal point as a comma. Both tests draw on one table, so
 * a row added there is checked under both settings. The second test holds a CommaLocale for its
 * scope; that object changes the number setting of the whole process and puts it back on leaving,
 * and the test is skipped where no such locale can be set.
 */
#include "toolkit/Text.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Locales that write the decimal point as a comma, as the board's players may run it.
const char *const kCommaLocales[] = {"ru_RU.UTF-8", "ru_RU.utf8", "ru_RU", "uk_UA.UTF-8", "de_DE.UTF-8",
                                     "fr_FR.UTF-8"};

// Sets the C library's numbers to a comma locale for the scope; none where none is installed.
class CommaLocale
{
public:
    CommaLocale()
        : m_previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        // setlocale returns null for a locale that is not installed, and an installed one may
        // still use a point, so both are checked before a name is taken.
        for (const char *name : kCommaLocales)
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
                m_name = name;
                return;
            }
        // A candidate that was set but had no comma is still in force here, so the old setting
        // must be put back.
        std::setlocale(LC_NUMERIC, m_previous.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }

    const char *name() const { return m_name; }

private:
    // A copy, since a later setlocale call may overwrite the string its result points to.
    std::string m_previous;
    const char *m_name = nullptr;
};

} // namespace

class TextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valReadsTheLeadingNumberAndNothingElse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("whole") << QStringLiteral("59") << 59.0;
        QTest::newRow("leading zeros") << QStringLiteral("007") << 7.0;
        QTest::newRow("minus") << QStringLiteral("-12") << -12.0;
        QTest::newRow("plus") << QStringLiteral("+3") << 3.0;
        QTest::newRow("fraction") << QStringLiteral("1.5") << 1.5;
        QTest::newRow("fraction with no whole part") << QStringLiteral("-.25") << -0.25;
        QTest::newRow("point with no fraction") << QStringLiteral("5.") << 5.0;
        QTest::newRow("leading blanks and a tab") << QStringLiteral("  \t42") << 42.0;
        QTest::newRow("trailing text") << QStringLiteral("12 apples") << 12.0;
        QTest::newRow("a blank ends the number") << QStringLiteral("1 5") << 1.0;
        QTest::newRow("a second point ends it") << QStringLiteral("3.5.2") << 3.5;
        QTest::newRow("a comma is no decimal point") << QStringLiteral("1,5") << 1.0;
        QTest::newRow("exponent") << QStringLiteral("1e3") << 1000.0;
        QTest::newRow("signed capital exponent") << QStringLiteral("2.5E-2") << 0.025;
        // The exponent is +1, so 4 times 10 gives 40, and the x is left as text.
        QTest::newRow("exponent with a plus") << QStringLiteral("4e+1x") << 40.0;
        QTest::newRow("e at the end is text") << QStringLiteral("1e") << 1.0;
        QTest::newRow("e and a sign with no digits are text") << QStringLiteral("1e+") << 1.0;
        QTest::newRow("e and a letter are text") << QStringLiteral("7ex") << 7.0;
        QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
        QTest::newRow("a sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("a point alone") << QStringLiteral(".") << 0.0;
        QTest::newRow("blanks alone") << QStringLiteral("   ") << 0.0;
        QTest::newRow("a word before the number") << QStringLiteral("пять 5") << 0.0;
        // Beyond the range of a double, which ends near 1.8e308, the sign is kept and the value is
        // infinite.
        QTest::newRow("too large") << QStringLiteral("-1e400") << -std::numeric_limits<double>::infinity();
    }

    void valReadsTheLeadingNumberAndNothingElse()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(toolkit::Val(text.toStdU16String()), value);
    }

    void valReadsTheSameWhereTheLocaleWritesADecimalComma_data() { valReadsTheLeadingNumberAndNothingElse_data(); }

    void valReadsTheSameWhereTheLocaleWritesADecimalComma()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // Must stand before the call to Val and live until the comparison is done.
        const CommaLocale locale;
        if (!locale.name())
            QSKIP("no locale with a decimal comma is installed (e.g. ru_RU.UTF-8)");
        QCOMPARE(toolkit::Val(text.toStdU16String()), value);
    }
};

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
