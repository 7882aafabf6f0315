/*
 * Runs poppler's command-line tools as child processes to read a PDF back. Run starts a program,
 * waits for it, records a test failure if it hangs or exits non-zero, and returns its standard
 * output. Each public function builds one tool's arguments, calls Run and reshapes the output:
 * page text into compacted lines, one info field's value, font rows, or a rendered page image.
 */
#include "Poppler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait is capped at 60000 ms. EXPECT rather than ASSERT lets the test go on, with whatever
    // output there is.
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << program.toStdString() << " did not finish";
    // Standard error goes into the failure message so the tool's complaint shows up in the test
    // log.
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

}  // namespace

QStringList PdfPageLines(const QString& pdf, int page) {
    // Setting -f and -l to the same page limits output to that page, and "-" sends the text to
    // standard output instead of a file.
    const QString text = QString::fromUtf8(
        Run(QStringLiteral(QUORVANEL_PDFTOTEXT),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
    QStringList lines;
    static const QRegularExpression spaces(QStringLiteral(" +"));
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Drops the form feed that ends the page.
        line.remove(QLatin1Char('\f'));
        // "  Jedn.   posów  [cm]   30,00 " becomes "Jedn. posów [cm] 30,00". Lines left empty are
        // skipped.
        line = line.replace(spaces, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty()) lines.push_back(line);
    }
    return lines;
}

QString PdfInfo(const QString& pdf, const QString& field) {
    const QString report = QString::fromUtf8(Run(QStringLiteral(QUORVANEL_PDFINFO), {pdf}));
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        // The colon keeps "Page" from matching "Pages:". For "Pages:          7", mid(6).trimmed()
        // gives "7". A missing field returns an empty string.
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

QStringList PdfFontRows(const QString& pdf) {
    QStringList rows = QString::fromUtf8(Run(QStringLiteral(QUORVANEL_PDFFONTS), {pdf})).split(QLatin1Char('\n'));
    rows.removeAll(QString());
    // Blank lines are removed first, so the first two rows are always the header and its rule.
    return rows.mid(2);  // after the header and its rule
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir folder;
    // Because of -singlefile, the image is written as prefix + ".png" with no page-number suffix.
    const QString prefix = folder.filePath(QStringLiteral("page"));
    Run(QStringLiteral(QUORVANEL_PDFTOPPM),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    // The image is loaded before the temporary folder is deleted at return. If no file was
    // written, the image is null.
    return QImage(prefix + QStringLiteral(".png"));
}
