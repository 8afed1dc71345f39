/*
 * Implements the recording doubles: each call appends what it was given to a public container a
 * test reads afterwards, and its answer comes from a queue or a field the test sets beforehand.
 * Queued answers are taken from the front, one per call, and running out answers No or nothing.
 */
#include "platform/RecordingPlatform.h"

#include <QTextDocument>

#include "report/Report.h"

namespace platform {

void RecordingMessageBoxes::Show(QWidget* owner, const QString& text, MessageIcon icon) {
  // Recorded with question false so a test can tell Show from Ask in the one list.
  shown.push_back({text, icon, false, owner});
}

bool RecordingMessageBoxes::Ask(QWidget* owner, const QString& text) {
  // Ask takes no icon, so Information is recorded in its place.
  shown.push_back({text, MessageIcon::Information, true, owner});
  // An empty queue answers No.
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool RecordingBrowser::Open(const QUrl& address) {
  opened.push_back(address);
  return succeeds;
}

std::optional<QString> MemorySettings::Read(const QString& key) {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

void MemorySettings::Write(const QString& key, const QString& value) {
  // `values` keeps only the last value of a key; `writes` keeps each write, repeats included.
  values[key] = value;
  writes.push_back(key);
}

namespace {
// An empty string still uses up its turn: with {"", "a.pdf"} the first dialog is cancelled and the
// second answers "a.pdf".
std::optional<QString> Next(std::deque<QString>& answers) {
  if (answers.empty()) return std::nullopt;
  const QString answer = answers.front();
  answers.pop_front();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}
}  // namespace

std::optional<QString> RecordingFileDialogs::AskSaveFileName(QWidget*, const FileDialogRequest& request) {
  saveRequests.push_back(request);
  return Next(saveAnswers);
}

std::optional<QString> RecordingFileDialogs::AskOpenFileName(QWidget*, const FileDialogRequest& request) {
  openRequests.push_back(request);
  return Next(openAnswers);
}

PrintOutcome RecordingPrinter::Print(const QTextDocument& document) {
  // A failed or cancelled outcome leaves `printed` unchanged.
  if (outcome.done) printed.push_back(document.toPlainText());
  return outcome;
}

PrintOutcome RecordingPrinter::PrintWithPreview(QWidget*, const QTextDocument& document) {
  // Recorded whatever the outcome, so `previewed` can be longer than `printed`.
  previewed.push_back(document.toPlainText());
  if (outcome.done) printed.push_back(document.toPlainText());
  return outcome;
}

PrintOutcome RecordingPrinter::ExportPdf(const report::Report& report, const ReportPaper&, const QString& path) {
  // The path is kept even on failure, so `exportedPaths` can hold more entries than `exported`.
  exportedPaths.push_back(path);
  if (outcome.done) exported.push_back(QString::fromStdString(report::PlainText(report.runs)));
  return outcome;
}

}  // namespace platform
