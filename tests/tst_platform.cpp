#include "toolkit/Platform.h"

#include <QProcess>
#include <QTest>

// Which Qt platform the program asks for, from the session's variables, and what the
// real program says and returns where there is no display to open its window on.

class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesXWhereItAnswersUnlessTheUserNamedAPlatform_data();
    void choosesXWhereItAnswersUnlessTheUserNamedAPlatform();
    void programWithoutADisplayEndsWithOneLineAndStatusOne_data();
    void programWithoutADisplayEndsWithOneLineAndStatusOne();
};

void PlatformTest::choosesXWhereItAnswersUnlessTheUserNamedAPlatform_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("xAnswers");
    // What the choice asks Qt for, which X display it tries first, and the display
    // that its failure names ("" where the window can open).
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("probed");
    QTest::addColumn<QString>("missing");

    // An empty string here means that failure() must be empty too; any other text must appear
    // inside the failure message.
    const QString none;
    const QString both = QStringLiteral("ни DISPLAY, ни WAYLAND_DISPLAY");
    QTest::newRow("X session") << QByteArray() << QByteArray(":0") << QByteArray() << true
                               << QByteArray("xcb") << QByteArray(":0") << none;
    QTest::newRow("Wayland session with XWayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << true << QByteArray("xcb") << QByteArray(":0")
        << none;
    // QByteArray("") is a variable that is set but empty, while QByteArray() is one that is not
    // set. Both must count as no choice by the user, so X is still tried.
    QTest::newRow("empty platform is no choice")
        << QByteArray("") << QByteArray(":1") << QByteArray("wayland-0") << true << QByteArray("xcb")
        << QByteArray(":1") << none;
    QTest::newRow("user's wayland wins") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << true
                                         << QByteArray("wayland") << QByteArray() << none;
    QTest::newRow("user's offscreen needs no display")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << false << QByteArray("offscreen") << QByteArray()
        << none;
    QTest::newRow("user's xcb with options is kept whole")
        << QByteArray("xcb:nograb") << QByteArray(":0") << QByteArray() << true << QByteArray("xcb:nograb")
        << QByteArray() << none;
    QTest::newRow("Wayland without XWayland is Qt's choice")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << false << QByteArray() << QByteArray() << none;
    // The display is asked once and does not answer, yet WAYLAND_DISPLAY is set, so the result is
    // an empty platform name without a failure.
    QTest::newRow("dead X in a Wayland session is Qt's choice")
        << QByteArray() << QByteArray(":99999") << QByteArray("wayland-0") << false << QByteArray()
        << QByteArray(":99999") << none;
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray() << false << QByteArray()
                                       << QByteArray() << both;
    QTest::newRow("empty displays are none") << QByteArray() << QByteArray("") << QByteArray("") << false
                                             << QByteArray() << QByteArray() << both;
    QTest::newRow("X that does not answer") << QByteArray() << QByteArray(":99999") << QByteArray() << false
                                            << QByteArray() << QByteArray(":99999") << QStringLiteral("«:99999»");
}

void PlatformTest::choosesXWhereItAnswersUnlessTheUserNamedAPlatform()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, xAnswers);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, probed);
    QFETCH(QString, missing);

    // Records each display that choose() asks about, so that the test sees the question itself and
    // not only its outcome.
    QByteArrayList tried;
    const toolkit::Platform chosen =
        toolkit::Platform::choose({qpaPlatform, display, waylandDisplay}, [&](const QByteArray &x) {
            tried << x;
            return xAnswers;
        });

    QCOMPARE(chosen.name(), platform);
    // An empty probed column demands that the callback was never called; otherwise it must have
    // been called exactly once, with that display.
    QCOMPARE(tried, probed.isEmpty() ? QByteArrayList() : QByteArrayList{probed});
    if (missing.isEmpty()) {
        QCOMPARE(chosen.failure(), QString());
    } else {
        QVERIFY2(chosen.failure().contains(QStringLiteral("графический сеанс рабочего стола")),
                 qPrintable(chosen.failure()));
        QVERIFY2(chosen.failure().contains(missing), qPrintable(chosen.failure()));
        // The message has to stay on one line, because the program's whole error output is later
        // checked to be a single line.
        QVERIFY(!chosen.failure().contains(QLatin1Char('\n')));
    }
}

void PlatformTest::programWithoutADisplayEndsWithOneLineAndStatusOne_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("missing");

    QTest::newRow("no display") << QByteArray() << QStringLiteral("ни DISPLAY, ни WAYLAND_DISPLAY");
    QTest::newRow("X that does not answer") << QByteArray(":99999") << QStringLiteral("«:99999»");
}

void PlatformTest::programWithoutADisplayEndsWithOneLineAndStatusOne()
{
    QFETCH(QByteArray, display);
    QFETCH(QString, missing);

    // The rest of the environment is kept for the child; only the three variables that decide the
    // platform are taken out, so the session running the test cannot influence the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                    QStringLiteral("WAYLAND_DISPLAY")})
        environment.remove(variable);
    // Without a display in the row DISPLAY stays unset, rather than set to nothing.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SKALOROST_PROGRAM), {});
    // Waits at most 30 seconds. The result is also false if the program could not be started.
    QVERIFY2(program.waitForFinished(30000), "the program did not end");

    const QString said = QString::fromUtf8(program.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // One line break in all, together with one at the very end, proves exactly one complete line.
    QCOMPARE(said.count(QLatin1Char('\n')), 1);
    QVERIFY2(said.endsWith(QLatin1Char('\n')), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("графический сеанс рабочего стола")), qPrintable(said));
    QVERIFY2(said.contains(missing), qPrintable(said));
}

// Creates only a QCoreApplication, so the test itself runs where there is no display.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
