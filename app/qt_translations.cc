#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string_view>

namespace lorvane {
namespace {

// Qt's catalogue writes Undo as 撤消, the older form; current usage, and
// every other menu the user sees, writes 撤销. Installed after Qt's
// catalogue, so it is asked first; for everything else it has no answer.
class UndoWording : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source_text,
                    const char* disambiguation, int n) const override {
    (void)disambiguation;
    (void)n;
    if (!context || !source_text) return {};
    const std::string_view where(context);
    if (std::string_view(source_text) == "&Undo" &&
        (where == "QWidgetTextControl" || where == "QLineEdit")) {
      return QStringLiteral("撤销(&U)");
    }
    return {};
  }
};

}  // namespace

bool InstallQtTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  // qt_zh_CN.qm gathers the catalogues of Qt's modules, qtbase's among them.
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), "qt", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(new UndoWording(&app));
  return true;
}

}  // namespace lorvane
