// Qt's own Chinese: the words Qt itself puts on the window's standard parts,
// such as the OK button of a message box and the text areas' context menu.
#ifndef LORVANE_APP_QT_TRANSLATIONS_H_
#define LORVANE_APP_QT_TRANSLATIONS_H_

class QCoreApplication;

namespace lorvane {

// Installs Qt's zh_CN translations from Qt's translations folder
// (QLibraryInfo::TranslationsPath) into `app`, whatever the user's locale:
// the window speaks Chinese throughout. Returns false, changing nothing,
// when they are not installed; Qt then keeps its English words.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace lorvane

#endif  // LORVANE_APP_QT_TRANSLATIONS_H_
