// The report's PDF where Cairo and Pango cannot be opened (they are opened
// when a PDF is first drawn, not linked): no PDF, which Export to PDF reports
// as a file it could not write, and the program goes on. The pages and
// their forwarders are compiled again here with names no library has.
#include <QtTest>

#include "platform/PdfPages.h"

class TestPdfWithoutLibraries : public QObject {
  Q_OBJECT

 private slots:
  void noPdfAndNoCrash() {
    report::Report report;
    report.runs = {{report::RunStyle::Heading, "Birth Details:\r\n"}, {report::RunStyle::Label, "Name: "},
                   {report::RunStyle::Value, "Asha\r\n\tजन्म विवरण"}};
    const platform::ReportPaper paper;
    QVERIFY(platform::PdfPages(report, paper, {QStringLiteral("Asha"), {}, {}, QStringLiteral("hi-IN"), {}}).isEmpty());
    QVERIFY(platform::PdfPages(report, paper, {}).isEmpty());  // and again, the libraries looked for once
  }
};

QTEST_MAIN(TestPdfWithoutLibraries)
#include "test_pdf_without_libraries.moc"
