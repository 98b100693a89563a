#pragma once

// The control screen's Timeline page: a strip of ten periods of history that the user scrolls
// through, and the span of years the scroll bar stands on.

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QScrollArea;
class QScrollBar;

namespace control {

// The page TimeSheet. The strip lies in the viewport TimeScrollBox, whose own scroll bar is
// never shown: TimeScrollBar under the panel of dates drives it.
class TimelineTab final : public QWidget {
  Q_OBJECT

 public:
  explicit TimelineTab(QWidget* parent);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size, and
  // puts the strip and the scroll bar at the remembered position. Running it again for
  // another size places everything afresh.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // The quarter period that the scroll bar stands on, 0 to 36, as the layout left it.
  int CurrentStep() const { return currentStep_; }

  QLabel* Label4 = nullptr;  // "Scroll through time"
  QLabel* Label5 = nullptr;  // "Then click map to explore..."
  QScrollArea* TimeScrollBox = nullptr;
  QWidget* TimeStrip = nullptr;  // the strip inside TimeScrollBox
  // TimePanel[k - 1] is TimePanelk, the picture area of period k on its grey; the last
  // period has a picture only, TimeImage10.
  std::array<QLabel*, 9> TimePanel{};
  QLabel* TimeImage10 = nullptr;
  // TimeLabel[k - 1] is TimeLabelk, the name of period k under its picture.
  std::array<QLabel*, 10> TimeLabel{};
  // TimeDate[k - 1] is TimeDatek, the year where period k ends and period k + 1 begins.
  std::array<QLabel*, 9> TimeDate{};

  QFrame* FromToPanel = nullptr;
  QLabel* StaticText2 = nullptr;  // "View from"
  QLabel* DateFrom = nullptr;
  QLabel* StaticText1 = nullptr;  // "- to -"
  QLabel* DateTo = nullptr;
  QLabel* LHandImage = nullptr;  // pointing hands over the two dates
  QLabel* RHandImage = nullptr;
  QScrollBar* TimeScrollBar = nullptr;

 protected:
  // A wheel turned over the strip turns the scroll bar, so the two never part.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls that the layout moves right, with their design positions.
  using Placed = std::pair<QWidget*, QPoint>;
  std::vector<Placed> stripControls_;
  std::vector<Placed> fromToControls_;
  int rememberedPosition_;
  int currentStep_ = 0;
};

}  // namespace control
