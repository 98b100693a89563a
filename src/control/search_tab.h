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

namespace control {

// The page SearchSheet. The texts are combined as (FText0 OR FText1) AND (FText2 OR FText3).
class SearchTab final : public QWidget {
  Q_OBJECT

 public:
  explicit SearchTab(QWidget* parent);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // "%d places found" with the count.
  void ShowFoundCount(int places);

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
};

}  // namespace control
