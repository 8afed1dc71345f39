#include "forms/frmSave/ReportLinks.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/Platform.h"

namespace forms {

namespace {

constexpr char kEnabledProperty[] = "reportLinks.linkClicks";

const QLatin1StringView kPrefixes[] = {QLatin1StringView("https://"), QLatin1StringView("http://"),
                                       QLatin1StringView("www.")};

// Characters that belong to the word before an address, so that
// "xhttp://" or "a.www.b" are not taken for one.
bool JoinsWord(QChar c) {
  return c.isLetterOrNumber() || QStringView(u"._-@/:%+~#=&?").contains(c);
}

bool EndsAddress(QChar c) {
  return c.isSpace() || c.category() == QChar::Other_Control || QStringView(u"<>\"").contains(c);
}

// Left off the end: the full stop after an address in a sentence, a closing
// bracket around it.
bool TrailingPunctuation(QChar c) { return QStringView(u".,;:!?'\")]}>").contains(c); }

// Shows the addresses as links without touching the document's own
// formats, so what the box holds (and prints) keeps its styles underneath.
class AddressHighlighter final : public QSyntaxHighlighter {
 public:
  AddressHighlighter(QTextEdit* box) : QSyntaxHighlighter(box->document()), box_(box) {}

 protected:
  void highlightBlock(const QString& text) override {
    const std::vector<AddressSpan> spans = FindWebAddresses(text);
    if (spans.empty()) return;
    QTextCharFormat link;
    link.setForeground(box_ ? box_->palette().color(QPalette::Link) : QColor(Qt::blue));
    link.setFontUnderline(true);
    for (const AddressSpan& span : spans) setFormat(int(span.start), int(span.length), link);
  }

 private:
  QPointer<QTextEdit> box_;
};

// Watches the box's viewport: a left press on an address opens it, and the
// pointer becomes a hand over one.
class LinkClicks final : public QObject {
 public:
  LinkClicks(QTextEdit* box, QWidget* window) : QObject(window), box_(box) {
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only mouse events touch the box: others also come while it is being
    // destroyed, when it is a QTextEdit no longer.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
    if (!box_ || watched != box_->viewport()) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() == Qt::LeftButton) {
        const QString address = AddressAt(box_, press->position().toPoint());
        if (!address.isEmpty())
          if (const auto target = LinkTarget(address)) platform::OpenWebPage(*target);
      }
    } else if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      const bool overLink = !AddressAt(box_, move->position().toPoint()).isEmpty();
      box_->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
    return false;  // the box still gets the event: a press also moves the caret
  }

 private:
  QPointer<QTextEdit> box_;
};

}  // namespace

std::vector<AddressSpan> FindWebAddresses(QStringView paragraph) {
  std::vector<AddressSpan> spans;
  const qsizetype n = paragraph.size();
  qsizetype i = 0;
  while (i < n) {
    if (i > 0 && JoinsWord(paragraph[i - 1])) {
      ++i;
      continue;
    }
    qsizetype prefix = 0;
    for (const QLatin1StringView p : kPrefixes) {
      if (paragraph.sliced(i).startsWith(p, Qt::CaseInsensitive)) {
        prefix = p.size();
        break;
      }
    }
    if (prefix == 0) {
      ++i;
      continue;
    }
    qsizetype end = i + prefix;
    while (end < n && !EndsAddress(paragraph[end])) ++end;
    while (end > i + prefix && TrailingPunctuation(paragraph[end - 1])) --end;
    if (end == i + prefix) {
      i = end;
      continue;
    }
    spans.push_back({i, end - i});
    i = end;
  }
  return spans;
}

std::optional<QUrl> LinkTarget(const QString& address) {
  if (address.isEmpty() || address.size() > kMaxAddressLength) return std::nullopt;
  QString text = address;
  if (text.startsWith(QLatin1StringView("www."), Qt::CaseInsensitive)) text.prepend(QLatin1StringView("http://"));
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https")) return std::nullopt;
  return url;
}

QString AddressAt(const QTextEdit* box, const QPoint& viewportPos) {
  if (!box) return {};
  QTextDocument* document = box->document();
  const QPointF inDocument(viewportPos.x() + box->horizontalScrollBar()->value(),
                           viewportPos.y() + box->verticalScrollBar()->value());
  // An exact hit is the character under the point; none off the text.
  const int character = document->documentLayout()->hitTest(inDocument, Qt::ExactHit);
  if (character < 0) return {};

  const QTextBlock block = document->findBlock(character);
  if (!block.isValid()) return {};
  const QString text = block.text();
  const qsizetype at = character - block.position();
  if (at < 0 || at >= text.size()) return {};  // the paragraph's end
  for (const AddressSpan& span : FindWebAddresses(text))
    if (at >= span.start && at < span.start + span.length) return text.mid(span.start, span.length);
  return {};
}

void EnableLinkClicks(QTextEdit* box, QWidget* window) {
  if (!box || !window || box->property(kEnabledProperty).toBool()) return;
  box->setProperty(kEnabledProperty, true);
  new AddressHighlighter(box);
  new LinkClicks(box, window);
}

}  // namespace forms
