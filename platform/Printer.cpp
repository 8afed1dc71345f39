// Printing, the print preview and PDF files.
#include <system_error>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "platform/PdfPages.h"
#include "platform/QtPlatform.h"
#include "safefile/SafeFile.h"

namespace platform {

namespace {

// The printing's words, in the user's language.
QString Translated(const char* text) { return QCoreApplication::translate("Printer", text); }

// After the pages have gone to the printer: did they?
PrintOutcome PrinterVerdict(const QPrinter& printer) {
  if (printer.printerState() == QPrinter::Error)
    return PrintOutcome::Failed(
        QCoreApplication::translate("Printer", "The report could not be printed: the printer \"%1\" reported an error.")
            .arg(printer.printerName()));
  if (printer.printerState() == QPrinter::Aborted) return PrintOutcome::Cancelled();
  return PrintOutcome::Done();
}

}  // namespace

PrintOutcome QtPrinter::Print(const QTextDocument& document) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return PrintOutcome::Failed(Translated(kNoPrinterMessage));
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return PrintOutcome::Failed(Translated(kNoPrinterMessage));
  document.print(&printer);
  return PrinterVerdict(printer);
}

PrintOutcome QtPrinter::PrintWithPreview(QWidget* owner, const QTextDocument& document) {
  // Without a printer the pages are drawn for the preview on a PDF printer.
  const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  if (noPrinter) printer.setOutputFormat(QPrinter::PdfFormat);
  QPrintPreviewDialog preview(&printer, owner);
  if (noPrinter) {
    // The preview's own Print would then write a PDF through a dialog of its
    // own, past Export's care: it says there is no printer instead.
    for (QAction* action : preview.findChildren<QAction*>()) {
      if (action->text() != QCoreApplication::translate("QPrintPreviewDialog", "Print")) continue;
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      QObject::connect(action, &QAction::triggered, &preview, [&preview] {
        ShowMessage(&preview, Translated(kNoPrinterMessage), MessageIcon::Stop);
      });
    }
  }
  bool printed = false;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
    document.print(target);
    printed = target->outputFormat() == QPrinter::NativeFormat;  // drawing the preview is no printout
  });
  if (preview.exec() != QDialog::Accepted || !printed) return PrintOutcome::Cancelled();
  return PrinterVerdict(printer);
}

namespace {

// The PDF's XMP: its title, the program as its author, and the language it
// is written in, which Qt's own metadata leaves out.
QByteArray Metadata(const QString& title, const QString& language) {
  const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
  return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
         "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
         "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
         " xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
         "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + escaped(title) + "</rdf:li></rdf:Alt></dc:title>\n"
         "<dc:creator><rdf:Seq><rdf:li>" + escaped(QString::fromLatin1(kApplicationTitle)) +
         "</rdf:li></rdf:Seq></dc:creator>\n"
         "<dc:language><rdf:Bag><rdf:li>" + escaped(language) + "</rdf:li></rdf:Bag></dc:language>\n"
         "<xmp:CreatorTool>" + escaped(QString::fromLatin1(kWindowCaption)) + "</xmp:CreatorTool>\n"
         "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>";
}

}  // namespace

PrintOutcome QtPrinter::ExportPdf(const report::Report& report, const ReportPaper& paper, const QString& path) {
  // Drawn into memory first and then written whole, so a full disk or a
  // folder that refuses the file is told, and an old file is kept.
  const QString title = WithControlPictures(QString::fromStdString(report.title));
  PdfInfo info{title.isEmpty() ? QString::fromLatin1(kApplicationTitle) : title, QString::fromLatin1(kApplicationTitle),
               QString::fromLatin1(kWindowCaption), QLocale().bcp47Name(), {}};
  info.xmp = Metadata(info.title, info.language);
  const QString failed = QCoreApplication::translate("Printer", "The report could not be saved as \"%1\": %2.");
  const QByteArray bytes = PdfPages(report, paper, info);
  if (bytes.isEmpty())
    return PrintOutcome::Failed(SaveProblem(failed, path, std::make_error_code(std::errc::not_enough_memory)));
  const safefile::Outcome written =
      safefile::WriteWhole(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
  if (!written) return PrintOutcome::Failed(SaveProblem(failed, path, written.error));
  return PrintOutcome::Done();
}

}  // namespace platform
