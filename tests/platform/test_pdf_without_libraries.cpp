// The report's PDF where Cairo and Pango cannot be opened (they are opened
// when a PDF is first drawn, not linked): no PDF, which Export to PDF reports
// as a file it could not write, and the program goes on. The pages and
// their forwarders are compiled again here with names no library has.
#include <QTextDocument>
#include <QtTest>

#include "platform/PdfPages.h"

class TestPdfWithoutLibraries : public QObject {
  Q_OBJECT

 private slots:
  void noPdfAndNoCrash() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("Birth Details:\nName: Asha\n\tजन्म विवरण"));
    QVERIFY(platform::PdfPages(document, {QStringLiteral("Asha"), {}, {}, QStringLiteral("hi-IN"), {}}).isEmpty());
    QVERIFY(platform::PdfPages(document, {}).isEmpty());  // and again, the libraries looked for once
  }
};

QTEST_MAIN(TestPdfWithoutLibraries)
#include "test_pdf_without_libraries.moc"
