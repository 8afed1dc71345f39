// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <utility>
#include <vector>

#include "assets/Pictures.h"
#include "version/Version.h"

// The caption of every window: the product's name and this version.
inline const QString kCaption = QStringLiteral("Tarovel Rorud Uvovaravi v" TAROVEL_VERSION);

// The child of `root` named `name`; fails the test (and returns null) when
// there is none of that type.
template <class T>
T* FindChild(QObject* root, const char* name) {
  T* found = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  if (!found)
    QTest::qFail(qPrintable(QStringLiteral("no %1 named \"%2\"").arg(QLatin1String(T::staticMetaObject.className()),
                                                                    QLatin1String(name))),
                 __FILE__, __LINE__);
  return found;
}

// Declares `var` as the named child, leaving the test when it is missing.
#define CHILD(var, Type, root, name)              \
  Type* var = FindChild<Type>((root), (name));   \
  if (!var) return

// Shows the window and waits until it has the keyboard.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Runs `check` on the modal window that the next step opens, from inside its
// event loop, then closes the window if the check left it open: a test never
// hangs on a modal window.
template <class Check>
void WhenModalShows(Check check) {
  QTimer::singleShot(0, [check] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      QTest::qFail("no modal window was opened", __FILE__, __LINE__);
      return;
    }
    check(modal);
    if (QApplication::activeModalWidget() == modal) modal->close();
  });
}

inline const QString kDefaultPicture = QStringLiteral("(default)");

// Which picture a picture box shows: the key of the sign picture it equals, or
// kDefaultPicture. Drawing the same picture twice may differ in a few pixels
// of its lettering (the glyph cache depends on what was drawn before), so
// "equal" means all but a sliver of the pixels; any two of the pictures
// differ far more than that.
inline QString PictureShown(const QLabel* box) {
  static const auto candidates = [] {
    std::vector<std::pair<QString, QImage>> all{{kDefaultPicture, assets::Default().toImage()}};
    for (const QString& key : assets::SignKeys()) all.emplace_back(key, assets::Sign(key).toImage());
    return all;
  }();
  const QImage shown = box->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (const auto& [key, picture] : candidates) {
    if (picture.size() != shown.size()) continue;
    const QImage same = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qsizetype differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(same.constScanLine(y));
      for (int x = 0; x < shown.width(); ++x) differing += a[x] != b[x];
    }
    if (differing * 100 < shown.width() * shown.height()) return key;  // under 1 %
  }
  return QStringLiteral("(another picture)");
}


// What an exported PDF fails to carry of the document it was drawn from, as
// pdftotext reads it back: each word of the document must be in its text
// whole (spaces aside: pdftotext splits a word where glyphs sit apart, and
// reads a table by columns), and each page must hold more than its number.
// Empty when the PDF reads as the document; "(no pdftotext)" when it cannot
// be read.
inline QString PdfReadingFaults(const QString& pdf, const QString& documentText) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return QStringLiteral("(no pdftotext)");
  QProcess process;
  process.start(pdftotext, {pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("pdftotext failed");
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  QString joined = text;
  joined.remove(kSpace);
  QStringList faults;
  for (const QString& word : documentText.split(kSpace, Qt::SkipEmptyParts))
    if (word != QChar(QChar::ObjectReplacementCharacter) && !joined.contains(word))
      faults << QStringLiteral("not whole: ") + word;
  QStringList pages = text.split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();  // after the last page
  for (qsizetype page = 0; page < pages.size(); ++page)
    if (pages[page].trimmed() == QString::number(page + 1) || pages[page].trimmed().isEmpty())
      faults << QStringLiteral("empty page %1 of %2").arg(page + 1).arg(pages.size());
  return faults.join(QLatin1Char('\n'));
}
