// Everything the windows do that leaves the process or blocks goes through
// these small interfaces, so tests can put recording doubles in their place.
// Windows reach the current implementations through platform::Current() and
// never call QMessageBox or QDesktopServices themselves.
#pragma once

#include <QString>
#include <QUrl>

#include "engine/Clock.h"

class QWidget;

namespace platform {

// Caption of every message box.
inline constexpr char kApplicationTitle[] = "Tarovel Rorud Uvovaravi";
// Caption of every window.
inline constexpr char kWindowCaption[] = "Tarovel Rorud Uvovaravi v2.05";

enum class MessageIcon { Stop, Information };

// Message boxes with the application title as caption.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // One OK button; returns when the user has closed the box.
  virtual void Show(QWidget* owner, const QString& text, MessageIcon icon) = 0;
  // Yes and No with the information icon; true for Yes.
  virtual bool Ask(QWidget* owner, const QString& text) = 0;
};

// The user's default web browser.
class Browser {
 public:
  virtual ~Browser() = default;
  // Shows the page; false when the browser could not be started (callers
  // report nothing).
  virtual bool Open(const QUrl& address) = 0;
};

using Clock = modEphemeris::Clock;

// The implementations in use. A new service is one more pointer here, one
// more Qt implementation and one more double; nothing else changes.
struct Platform {
  MessageBoxes* messages = nullptr;
  Browser* browser = nullptr;
  const Clock* clock = nullptr;
};

// The implementations in use now: the Qt ones unless a test installed others.
// Every member is set.
const Platform& Current();

// Puts other implementations in place for its lifetime (tests); members left
// null keep the ones in use. Restores the previous set when it goes.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(const Platform& replacements);
  ~ScopedPlatform();
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  Platform previous_;
};

// Shorthands for the current implementations.
void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon);
bool AskYesNo(QWidget* owner, const QString& text);
bool OpenWebPage(const QUrl& address);

}  // namespace platform
