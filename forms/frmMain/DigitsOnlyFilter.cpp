#include "forms/frmMain/DigitsOnlyFilter.h"

#include <limits>

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "platform/Platform.h"

namespace {

bool AllDigits(const QString& text) {
  for (const char32_t code : text.toUcs4())
    if (code == 8 || !DigitsOnlyFilter::AcceptDigitsOnly(code)) return false;
  return true;
}

// Keys that carry a control character on some systems but edit or move
// rather than type.
bool IsEditingKey(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

DigitsOnlyFilter::DigitsOnlyFilter(QWidget* owner) : QObject(owner), owner_(owner) {}

void DigitsOnlyFilter::Watch(QLineEdit* box, int typingLimit) {
  limits_.insert(box, typingLimit > 0 ? typingLimit : std::numeric_limits<int>::max());
  box->setInputMethodHints(box->inputMethodHints() | Qt::ImhDigitsOnly);
  box->installEventFilter(this);
}

bool DigitsOnlyFilter::AcceptDigitsOnly(char32_t code) { return (code >= U'0' && code <= U'9') || code == 8; }

bool DigitsOnlyFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || !limits_.contains(watched)) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return OnKeyPress(box, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
      ShowContextMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::MouseButtonRelease:
      // The X11 selection paste of the middle button.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection()) {
          box->deselect();
          Paste(box, QClipboard::Selection);
        }
        return true;
      }
      return false;
    case QEvent::Drop:
      return OnDrop(box, static_cast<QDropEvent*>(event));
    case QEvent::InputMethod: {
      const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
      if (committed.isEmpty()) return false;
      if (!AllDigits(committed)) {
        Refuse();
        return true;
      }
      return committed.size() > Room(box);
    }
    default:
      return false;
  }
}

bool DigitsOnlyFilter::OnKeyPress(QLineEdit* box, QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Paste(box, QClipboard::Clipboard);
    return true;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;  // shortcuts
  if (IsEditingKey(event->key())) return false;
  // Enter is the form's: it calculates.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return false;
  // Arrows, Home, End, modifiers and dead keys type nothing; Esc types a
  // control character and is refused like any other.
  const QString typed = event->text();
  if (typed.isEmpty()) return false;
  for (const char32_t code : typed.toUcs4()) {
    if (!AcceptDigitsOnly(code)) {
      Refuse();
      return true;
    }
  }
  // A digit too many is dropped without a word, like a full box anywhere.
  return typed.size() > Room(box);
}

bool DigitsOnlyFilter::OnDrop(QLineEdit* box, QDropEvent* event) {
  if (box->isReadOnly() || !event->mimeData()->hasText()) return false;
  const QString text = event->mimeData()->text();
  const bool digits = AllDigits(text);
  // A drop inserts beside the selection; a move within the box keeps its length.
  const bool moveWithin = event->source() == box && event->dropAction() == Qt::MoveAction;
  if (digits && (moveWithin || text.size() <= limits_.value(box) - box->text().size())) return false;
  event->setDropAction(Qt::IgnoreAction);
  event->ignore();
  // The message waits until the drag has finished.
  if (!digits) QMetaObject::invokeMethod(this, [this] { Refuse(); }, Qt::QueuedConnection);
  return true;
}

void DigitsOnlyFilter::ShowContextMenu(QLineEdit* box, const QPoint& globalPos) {
  QMenu* menu = box->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The standard Paste inserts without asking us: send it through the filter.
  const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(pasteText)) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this, box] { Paste(box, QClipboard::Clipboard); });
    }
  }
  menu->popup(globalPos);
}

void DigitsOnlyFilter::Paste(QLineEdit* box, QClipboard::Mode mode) {
  if (box->isReadOnly()) return;
  const QString text = QGuiApplication::clipboard()->text(mode);
  if (text.isEmpty()) return;
  if (!AllDigits(text)) {
    Refuse();
    return;
  }
  box->insert(text.left(Room(box)));
}

int DigitsOnlyFilter::Room(QLineEdit* box) const {
  const int limit = limits_.value(box);
  const int kept = static_cast<int>(box->text().size() - box->selectedText().size());
  return std::max(0, limit - kept);
}

void DigitsOnlyFilter::Refuse() {
  platform::ShowMessage(owner_, tr(kRefusal), platform::MessageIcon::Stop);
}
