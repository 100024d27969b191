// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program ends, run for real in a child process (program_end_child).

#include <QProcess>
#include <QTest>

// Launches a helper executable, waits for it to finish, and compares its whole printed output and
// its exit code with what is expected. Both tests go through run(), which hands the mode to the
// child as its only argument. Since the ending happens in another process, a crash or hang there
// fails one check and leaves the test program running.
class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheCalculatorEndsTheProgram_data();
    void closingTheCalculatorEndsTheProgram();
    void abortInTheErrorBoxEndsTheProgram();

private:
    static QString run(const QString &mode, int &exitCode);
};

QString ProgramEndTest::run(const QString &mode, int &exitCode)
{
    QProcess child;
    child.setProgram(QStringLiteral(PROGRAM_END_CHILD));
    child.setArguments({mode});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty value counts as unset, so the child gets a platform that needs no display in both
    // cases.
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start();
    // False from waitForFinished() covers a child that never started and one still running after
    // 30 seconds; a crash shows in exitStatus(). All three give -1 and an empty text, which
    // matches no expected output.
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit) {
        child.kill();
        exitCode = -1;
        return {};
    }
    exitCode = child.exitCode();
    // The child writes UTF-8 whatever the system's code page; on Windows its text output ends
    // its lines in CRLF.
    return QString::fromUtf8(child.readAllStandardOutput()).remove(QLatin1Char('\r'));
}

void ProgramEndTest::closingTheCalculatorEndsTheProgram_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("output");
    QTest::newRow("with the help window open")
        << QStringLiteral("close") << QStringLiteral("help shown\nevent loop ended\n");
    QTest::newRow("with the tape window open")
        << QStringLiteral("close-tape") << QStringLiteral("tape shown\nevent loop ended\n");
    QTest::newRow("started with --format polar --angles radians")
        << QStringLiteral("style")
        << QString::fromUtf8("mViewFormatPolar\nmViewAnglesRadians\n5\u22200.9272952rad\nevent "
                             "loop ended\n");
}

void ProgramEndTest::closingTheCalculatorEndsTheProgram()
{
    QFETCH(QString, mode);
    QFETCH(QString, output);
    int exitCode = 0;
    QCOMPARE(run(mode, exitCode), output);
    QCOMPARE(exitCode, 0);
}

void ProgramEndTest::abortInTheErrorBoxEndsTheProgram()
{
    int exitCode = 0;
    const QString output = run(QStringLiteral("abort"), exitCode);
    // A child that carried on after Abort would print one more line and exit with 3, so this
    // comparison would fail.
    QCOMPARE(output, QStringLiteral("error box: Floating point overflow.\n"));
    QCOMPARE(exitCode, 0);
}

QTEST_GUILESS_MAIN(ProgramEndTest)
#include "program_end_test.moc"
