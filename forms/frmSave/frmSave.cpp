#include "forms/frmSave/frmSave.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "chart/view/ChartPainter.h"
#include "chart/view/ChartSettings.h"
#include "forms/frmSave/ReportLinks.h"
#include "platform/Platform.h"
#include "reading/SavedReading.h"
#include "report/Planets.h"
#include "report/ReadingReport.h"
#include "report/Summary.h"
#include "report/Transits.h"
#include "report/Vargas.h"
#include "safefile/SafeFile.h"
#include "widgets/LinkLabel.h"
#include "widgets/ProductText.h"
#include "widgets/RecentReadings.h"
#include "widgets/SkipAndContinue.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

namespace {

// 7725 x 7635 twips at 96 dots per inch.
constexpr QSize kWindowSize(515, 509);

constexpr qreal kReportPointSize = 9.75;

// Each chart in the report: its side in the document's units (1/96 inch)
// and in a 300 dpi printer's dots, with the gap between two and the
// captions above; as the PDF draws them (platform/PdfPages.cpp).
constexpr int kPrinterDpi = 300;
constexpr int kChartSide = 288;
constexpr int kChartDots = kChartSide * kPrinterDpi / 96;
constexpr int kChartGapDots = 24 * kPrinterDpi / 96;
constexpr int kChartCaptionDots = 24 * kPrinterDpi / 96;
const char kChartResource[] = "tarovel-report://chart.png";
// The report's links, as on a printed page whatever the desktop's theme.
const QColor kLinkColour(0, 0, 238);

const char kForumText[] = QT_TRANSLATE_NOOP("frmSave", "The Most Popular Online Corvane Discussion Board");
const char kVisitText[] =
    QT_TRANSLATE_NOOP("frmSave", "Visit our web site now for more free readings, tips and updates");

const char kSaveTitle[] = QT_TRANSLATE_NOOP("frmSave", "Save Your Rorud Uvovaravi Details");
const char kSaveFilter[] = QT_TRANSLATE_NOOP("frmSave", "Rich Text Format (*.ved)");
const char kSuffix[] = "ved";
const char kNameNotKept[] = QT_TRANSLATE_NOOP(
    "frmSave", "The name cannot be saved exactly as written. Opened again, this reading will show it as \"%1\".");
// A name is shown whole in the message up to this many characters.
constexpr qsizetype kShownNameLength = 60;

using widgets::Named;

// The runs break lines with CR LF; the box breaks paragraphs with "\n".
QString Paragraphs(const std::string& text) {
  QString paragraphs = QString::fromStdString(text);
  paragraphs.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
  paragraphs.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return paragraphs;
}

QTextCharFormat RunFormat(report::RunStyle style, const QFont& font) {
  const report::RunLook look = report::LookOf(style);
  QTextCharFormat format;
  format.setFont(font);
  format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
  format.setForeground(QColor(look.red, look.green, look.blue));
  return format;
}

// A table of the report as drawn: its lines, one block each, and its cells.
struct DrawnTable {
  std::vector<int> rows;                    // block numbers: the report is written at its end
  std::vector<std::vector<QString>> cells;  // the headers, then each row's
};

// The table's lines from its value, styled as the report's runs are: the
// headers as labels, a major period's lord as a label, the rest as values;
// the cells between tabs.
DrawnTable InsertTable(QTextCursor& cursor, const report::Table& table, const QFont& font) {
  const QTextCharFormat label = RunFormat(report::RunStyle::Label, font);
  const QTextCharFormat value = RunFormat(report::RunStyle::Value, font);
  DrawnTable drawn;
  const auto line = [&](const std::vector<std::string>& cells, const QTextCharFormat& first,
                        const QTextCharFormat& rest) {
    std::vector<QString> texts;
    for (const std::string& cell : cells) texts.push_back(QString::fromStdString(cell));
    drawn.rows.push_back(cursor.block().blockNumber());
    for (std::size_t i = 0; i < texts.size(); ++i)
      cursor.insertText(i == 0 ? texts[i] : QLatin1Char('\t') + texts[i], i == 0 ? first : rest);
    cursor.insertText(QStringLiteral("\n"), rest);
    drawn.cells.push_back(std::move(texts));
  };
  line(table.headers, label, label);
  for (const report::TableRow& row : table.rows)
    line(row.cells, row.kind == report::RowKind::Major ? label : value, value);
  return drawn;
}

// On paper `block` begins a page.
void BeginPage(const QTextBlock& block) {
  QTextCursor cursor(block);
  QTextBlockFormat format = cursor.blockFormat();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  cursor.setBlockFormat(format);
}

// Lines up the cells of each table of the report in columns as wide as their
// widest cell, at any font size and on paper alike: tab positions are kept
// in screen units and scaled for the printer.
void AlignTables(QTextDocument* document, const std::vector<DrawnTable>& tables, const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal gap = metrics.horizontalAdvance(QLatin1Char('M'));
  for (const DrawnTable& table : tables) {
    std::vector<qreal> widths;
    for (const std::vector<QString>& cells : table.cells) {
      widths.resize(std::max(widths.size(), cells.size()));
      for (std::size_t i = 0; i < cells.size(); ++i)
        widths[i] = std::max(widths[i], metrics.horizontalAdvance(cells[i]));
    }
    QList<QTextOption::Tab> tabs;
    qreal x = 0;
    for (std::size_t i = 0; i + 1 < widths.size(); ++i) tabs << QTextOption::Tab(x += widths[i] + gap, QTextOption::LeftTab);
    for (const int number : table.rows) {
      const QTextBlock row = document->findBlockByNumber(number);
      QTextBlockFormat format = row.blockFormat();
      format.setTabPositions(tabs);
      format.setNonBreakableLines(true);  // a row wrapped would lose its columns
      QTextCursor(row).setBlockFormat(format);
    }
  }
}

}  // namespace

frmSave::frmSave(const birth::Reading& reading, const natal::Chart& chart, QWidget* parent)
    : QDialog(parent), reading_(reading), chart_(natal::WithNode(chart, chart::RememberedNode())) {
  setObjectName(QStringLiteral("frmSave"));
  setWindowTitle(QString::fromLatin1(platform::kWindowCaption));
  setModal(true);
  widgets::UseVerdana(this);

  auto* forumLink = Named(new LinkLabel(tr(kForumText), this), "Label14");
  auto* visitLink = Named(new LinkLabel(tr(kVisitText), this), "Label3");
  connect(forumLink, &LinkLabel::clicked, this, [] { widgets::OpenHomePage(); });
  connect(visitLink, &LinkLabel::clicked, this, [] { widgets::OpenHomePage(); });
  BuildReportBox();
  QHBoxLayout* buttons = BuildCommands();
  auto* fullBrandLink = Named(new LinkLabel(widgets::FullBrandPromotion(), this), "Label12");
  fullBrandLink->setWordWrap(true);
  fullBrandLink->setAlignment(Qt::AlignCenter);
  connect(fullBrandLink, &LinkLabel::clicked, this, [] { widgets::OpenFullyBrandedPage(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(9, 8, 9, 8);
  layout->setSpacing(4);
  layout->addWidget(forumLink, 0, Qt::AlignHCenter);
  layout->addWidget(visitLink, 0, Qt::AlignHCenter);
  layout->addSpacing(2);
  layout->addWidget(reportBox_, 1);
  layout->addSpacing(2);
  layout->addLayout(buttons);
  layout->addSpacing(4);
  layout->addWidget(fullBrandLink);

  setTabOrder(reportBox_, saveButton_);
  setTabOrder(saveButton_, printButton_);
  widgets::FitToScreen(this, kWindowSize);

  BuildReport();
}

void frmSave::BuildReportBox() {
  // Read-only, but with a caret and selectable text, so a part of the
  // report can be copied.
  reportBox_ = Named(new QTextEdit(this), "RTB");
  QFont report = widgets::Verdana();
  report.setPointSizeF(kReportPointSize);
  reportBox_->setFont(report);
  reportBox_->setReadOnly(true);
  reportBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  reportBox_->setTabChangesFocus(true);
  reportBox_->setAccessibleName(tr("Report"));
  reportBox_->document()->setDocumentMargin(8);
  // The report keeps its own colours, so it is printed paper whatever the
  // desktop's theme: black and magenta on white.
  QPalette paper = reportBox_->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    paper.setColor(group, QPalette::Base, Qt::white);
    paper.setColor(group, QPalette::Text, Qt::black);
    paper.setColor(group, QPalette::Link, kLinkColour);
  }
  reportBox_->setPalette(paper);
}

QHBoxLayout* frmSave::BuildCommands() {
  saveButton_ = Named(new QPushButton(tr("&Save"), this), "cmdSave");
  printButton_ = Named(new QPushButton(tr("&Print"), this), "cmdPrint");
  printButton_->setToolTip(tr("Prints on the default printer; Shift-click to choose the printer and see a preview"));
  auto* previewButton = Named(new QPushButton(tr("Print Pre&view..."), this), "cmdPreview");
  auto* exportButton = Named(new QPushButton(tr("E&xport to PDF..."), this), "cmdExport");
  for (QPushButton* button : {saveButton_, printButton_, previewButton, exportButton}) {
    button->setAutoDefault(false);  // Enter in the report must not open a dialog
    button->setMinimumWidth(button->sizeHint().width() * 5 / 4);
  }
  connect(saveButton_, &QPushButton::clicked, this, &frmSave::SaveReading);
  connect(printButton_, &QPushButton::clicked, this, [this] {
    // Print goes straight to the default printer; with Shift
    // held, the user asks for the dialog.
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
      PreviewReport();
    else
      PrintReport();
  });
  connect(previewButton, &QPushButton::clicked, this, &frmSave::PreviewReport);
  connect(exportButton, &QPushButton::clicked, this, &frmSave::ExportReport);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(exportButton);
  buttons->addWidget(previewButton);
  buttons->addStretch(1);
  buttons->addWidget(saveButton_);
  buttons->addWidget(printButton_);
  return buttons;
}

void frmSave::BuildReport() {
  // Each step on its own: a report without links is still worth showing.
  widgets::SkipAndContinue([this] { forms::EnableLinkClicks(reportBox_, this); });
  widgets::SkipAndContinue([this] { WriteReport(); });
}

report::Report frmSave::MakeReport() const {
  const chart::Layout layout = chart::RememberedLayout();
  report::Report report;
  report.title = report::ReportTitle(chart_);  // the person and the reading
  report.runs = report::BuildReadingReport(chart_, widgets::kSiteAddress, layout,
                                           report::TransitsOf(chart_, chart_.today, chart::RememberedNode()));
  // On paper the charts' heading, the last run, starts a page, so it stays with them.
  if (!report.runs.empty()) report.newPages.push_back(report.runs.size() - 1);
  report.charts.push_back({report::ChartOf(chart_, layout, chart::Division::Rasi), tr("Rasi (D1)").toStdString()});
  report.charts.push_back(
      {report::ChartOf(chart_, layout, chart::Division::Navamsa), tr("Navamsa (D9)").toStdString()});
  // A varga other than the navamsa chosen on the Chart tab comes too.
  if (const zodiac::Varga varga = chart::RememberedVarga(); varga != zodiac::Varga::D1 && varga != zodiac::Varga::D9)
    report.charts.push_back({report::ChartOf(chart_, layout, varga), report::VargaCaption(varga)});
  return report;
}

void frmSave::WriteReport() {
  report_ = MakeReport();
  reportBox_->clear();
  reportBox_->document()->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(report_.title));
  QTextCursor cursor(reportBox_->document());
  const QFont font = reportBox_->document()->defaultFont();
  std::vector<DrawnTable> tables;
  for (std::size_t i = 0; i < report_.runs.size(); ++i) {
    const report::ReportRun& run = report_.runs[i];
    const int begun = cursor.blockNumber();
    if (run.table)  // drawn from its value, in place of the runs that write it
      tables.push_back(InsertTable(cursor, *run.table, font));
    else
      cursor.insertText(Paragraphs(run.text), RunFormat(run.style, font));
    // once written: the blocks its line breaks begin would take the break too
    if (report::BeginsPage(report_, i)) BeginPage(reportBox_->document()->findBlockByNumber(begun));
    if (run.table) i += std::max<std::size_t>(run.tableRuns, 1) - 1;
  }
  AlignTables(reportBox_->document(), tables, font);
  InsertCharts(cursor, report_.charts);
  cursor.movePosition(QTextCursor::Start);
  reportBox_->setTextCursor(cursor);  // the reader starts at the top
}

void frmSave::InsertCharts(QTextCursor& cursor, const std::vector<report::ReportChart>& charts) {
  // Two side by side in one picture, each under its caption; an odd last
  // one centred in a row below, as three abreast would not fit the page.
  if (charts.empty()) return;
  const QFont font = reportBox_->document()->defaultFont();
  const int caption = kChartCaptionDots;
  const int width = 2 * kChartDots + kChartGapDots;
  const int row = caption + kChartDots;
  const int rows = static_cast<int>(charts.size() + 1) / 2;
  QImage image(width, rows * row + (rows - 1) * kChartGapDots, QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMetre = static_cast<int>(kPrinterDpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QFont captionFont = font;
    captionFont.setPixelSize(caption * 2 / 3);
    captionFont.setBold(true);
    painter.setFont(captionFont);
    const chart::Colours paper = chart::ForPaper();
    painter.setPen(paper.signs);
    const auto draw = [&](const chart::Chart& chart, const QString& title, QPoint at) {
      painter.drawText(QRect(at.x(), at.y(), kChartDots, caption), Qt::AlignCenter, title);
      chart::Paint(painter, QRectF(at.x(), at.y() + caption, kChartDots, kChartDots), chart, paper, font);
    };
    for (std::size_t i = 0; i < charts.size(); ++i) {
      const bool alone = i % 2 == 0 && i + 1 == charts.size();
      const int x = alone ? (width - kChartDots) / 2 : static_cast<int>(i % 2) * (kChartDots + kChartGapDots);
      draw(charts[i].chart, QString::fromStdString(charts[i].caption),
           QPoint(x, static_cast<int>(i / 2) * (row + kChartGapDots)));
    }
  }
  const QUrl name(QString::fromLatin1(kChartResource));
  reportBox_->document()->addResource(QTextDocument::ImageResource, name, image);
  QTextBlockFormat centred = cursor.blockFormat();
  centred.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(centred);
  QTextImageFormat picture;
  picture.setName(name.toString());
  picture.setWidth(image.width() * kChartSide / kChartDots);
  picture.setHeight(image.height() * kChartSide / kChartDots);
  cursor.insertImage(picture);
}

void frmSave::SaveReading() {
  const platform::FileDialogRequest request{tr(kSaveTitle), tr(kSaveFilter), QString::fromLatin1(kSuffix),
                                            QString::fromStdString(reading_.engine.BirthName)};
  const std::optional<QString> path = platform::Current().files->AskSaveFileName(this, request);
  if (!path) return;
  // The whole content or nothing: the old file stays as it was unless the
  // new one reached the disk complete.
  const safefile::Outcome saved = safefile::WriteWhole(QFile::encodeName(*path).toStdString(),
                                                       reading::WriteReading(reading_.engine));
  if (!saved)
    return platform::ShowMessage(this, platform::SaveProblem(tr(kNotSaved), *path, saved.error),
                                 platform::MessageIcon::Stop);
  widgets::RememberReading(QFile::encodeName(*path));
  // Saved, but the name will not come back as it was typed: say what will.
  if (const reading::SavedName name = reading::SaveName(reading_.engine.BirthName); !name.kept) {
    QString shown = QString::fromStdString(name.reopened);
    if (shown.size() > kShownNameLength) shown = shown.left(kShownNameLength) + QChar(0x2026);  // …
    platform::ShowMessage(this, tr(kNameNotKept).arg(shown), platform::MessageIcon::Information);
  }
}

const QTextDocument& frmSave::WholeReport() {
  QTextCursor cursor = reportBox_->textCursor();
  cursor.clearSelection();  // the whole report prints, whatever was selected
  reportBox_->setTextCursor(cursor);
  return *reportBox_->document();
}

platform::ReportPaper frmSave::Paper() const {
  const QFont font = reportBox_->document()->defaultFont();
  platform::ReportPaper paper;
  paper.font = font;
  paper.linkColour = kLinkColour;
  paper.captionColour = chart::ForPaper().signs;
  paper.chartPicture = [font](const chart::Chart& chart, int side, int dotsPerInch) {
    return chart::Render(chart, side, dotsPerInch, chart::ForPaper(), font);
  };
  paper.links = [](QStringView paragraph) {
    std::vector<platform::TextLink> links;
    for (const forms::AddressSpan& span : forms::FindWebAddresses(paragraph))
      links.push_back({span.start, span.length,
                       forms::LinkTarget(paragraph.mid(span.start, span.length).toString()).value_or(QUrl())});
    return links;
  };
  return paper;
}

void frmSave::Tell(const platform::PrintOutcome& outcome) {
  if (!outcome.done && !outcome.problem.isEmpty())
    platform::ShowMessage(this, outcome.problem, platform::MessageIcon::Stop);
}

void frmSave::PrintReport() { Tell(platform::Current().printer->Print(WholeReport())); }

void frmSave::PreviewReport() { Tell(platform::Current().printer->PrintWithPreview(this, WholeReport())); }

void frmSave::ExportReport() {
  const platform::FileDialogRequest request{tr("Export the Report to PDF"), tr("PDF document (*.pdf)"),
                                            QStringLiteral("pdf"),
                                            QString::fromStdString(reading_.engine.BirthName)};
  const std::optional<QString> path = platform::Current().files->AskSaveFileName(this, request);
  if (path) Tell(platform::Current().printer->ExportPdf(report_, Paper(), *path));
}
