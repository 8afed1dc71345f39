// A translator for tests that records every text Qt looks up (context,
// source text, disambiguation, and whether it is a plural) and answers none:
// installed last it is asked first, and each lookup goes on to the
// translators under it. A test shows a dialog of Qt's with it installed and
// learns which of Qt's own texts the dialog shows. Qt's file dialogs look
// texts up from their own threads too, so the record is locked.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTranslator>

#include <set>
#include <tuple>

namespace support {

struct Lookup {
  QString context;
  QString source;
  QString disambiguation;
  bool plural = false;  // asked with a count (%n)

  friend bool operator<(const Lookup& a, const Lookup& b) {
    return std::tie(a.context, a.source, a.disambiguation, a.plural) <
           std::tie(b.context, b.source, b.disambiguation, b.plural);
  }
};

class RecordingTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    if (!context || !source) return {};
    const QMutexLocker lock(&mutex_);
    lookups_.insert({QString::fromUtf8(context), QString::fromUtf8(source),
                     disambiguation ? QString::fromUtf8(disambiguation) : QString(), n >= 0});
    return {};
  }
  bool isEmpty() const override { return false; }

  std::set<Lookup> Lookups() const {
    const QMutexLocker lock(&mutex_);
    return lookups_;
  }

 private:
  mutable QMutex mutex_;
  mutable std::set<Lookup> lookups_;
};

}  // namespace support
