#pragma once

// The control screen's Search page: words to look for in the photo captions, where to look
// for them, and how many places the last search found.

#include <QSize>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace data {
class Gazetteer;
}
namespace platform {
class Dialogs;
}

namespace control {

// The page SearchSheet. The texts are combined as (FText0 OR FText1) AND (FText2 OR FText3);
// the places whose captions hold them become the gazetteer's found set.
class SearchTab final : public QWidget {
  Q_OBJECT

 public:
  SearchTab(QWidget* parent, data::Gazetteer& gazetteer, platform::Dialogs& dialogs);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // "%d places found" with the count.
  void ShowFoundCount(int places);

  // The page coming to the front and leaving it.
  void SearchSheetShow();
  void SearchSheetHide();
  // "Search", or Enter in one of the four boxes: a beep when there is nothing to search.
  void SearchButtonClick();
  // "New search": the boxes and switches as they started; the found set is kept.
  void ClearButtonClick();

  QLabel* LookImage = nullptr;  // the picture beside "New search"
  QGroupBox* STextBox = nullptr;
  QLineEdit* FText0 = nullptr;
  QLineEdit* FText1 = nullptr;
  QLineEdit* FText2 = nullptr;
  QLineEdit* FText3 = nullptr;
  QLabel* OR1 = nullptr;
  QLabel* AND1 = nullptr;
  QLabel* OR2 = nullptr;
  QCheckBox* CaseCheckBox = nullptr;
  QGroupBox* SWhereBox = nullptr;
  QRadioButton* AllTextButton = nullptr;
  QRadioButton* TitleOnlyButton = nullptr;
  QCheckBox* FSetCheckBox = nullptr;  // enabled only while a found set exists
  QPushButton* SearchButton = nullptr;
  QPushButton* ClearButton = nullptr;
  QLabel* FoundReport = nullptr;
  QLabel* Label3 = nullptr;

 signals:
  // The mini-map drops its marks and stops flashing.
  void miniMapClearRequested();
  // The mini-map flashes the found set.
  void foundSetFlashRequested();
  // The number of places the page's last search found; 0 once the page is shown again or
  // cleared.
  void searchCountChanged(int places);

 private:
  void SetFoundCount(int places);
  // FSetCheckBox can be checked only while there is a found set to search in.
  void EnableFoundSetBox();

  data::Gazetteer& gazetteer_;
  platform::Dialogs& dialogs_;
};

}  // namespace control
