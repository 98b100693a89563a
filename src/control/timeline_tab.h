#pragma once

// The control screen's Timeline page: a strip of ten periods of history that the user scrolls
// through, and the span of years the scroll bar stands on.

#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QScrollArea;
class QScrollBar;

namespace data {
class Gazetteer;
}

namespace control {

enum class TimelineScroll;

// The page TimeSheet. The strip lies in the viewport TimeScrollBox, whose own scroll bar is
// never shown: TimeScrollBar under the panel of dates drives it. The span of years the
// scroll bar stands on becomes the found set of the gazetteer when the user settles on it.
class TimelineTab final : public QWidget {
  Q_OBJECT

 public:
  TimelineTab(QWidget* parent, data::Gazetteer& gazetteer);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size, and
  // puts the strip and the scroll bar at the remembered position. Running it again for
  // another size places everything afresh.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // The ten period pictures and the two hands, drawn for the screen's pixel ratio.
  void DrawPictures(qreal devicePixelRatio);

  // The quarter period that the dates show, 0 to 36.
  int CurrentStep() const { return currentStep_; }
  // The last boundary of the strip, shown as "now": the edition's latest dated year.
  void SetLatestYear(int year) { latestYear_ = year; }

  // The page coming to the front (TimeSheetShow): the strip and the scroll bar where the user
  // left them, and the dates they stand on. The found set is left as it is.
  void TimeSheetShow();
  // The page leaving the front: a query still waiting runs now, so that the found set is the
  // span the dates show; the mini-map's flashing stops.
  void TimeSheetHide();

  // The scroll bar moved (TimeScrollBarScroll).
  void TimeScrollBarScroll(TimelineScroll scroll, int position);
  // The query: the found set becomes the places with a view dated within the span the dates
  // show.
  void RunQuery();
  // A query still waiting for the user to stop stepping runs now: before the screen uses the
  // found set, it is the span the dates show.
  void FlushPendingQuery();
  void ScrollBlockTimerTimer();
  void SearchTimerTimer() { RunQuery(); }

  // Holds the strip still for a moment after each scroll, so that it follows a fast-moving
  // scroll bar at most this often.
  QTimer ScrollBlockTimer;
  // Waits for the user to stop stepping before the query runs.
  QTimer SearchTimer;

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

 signals:
  // The mini-map drops its marks and stops flashing.
  void miniMapClearRequested();
  // The mini-map flashes the found set.
  void foundSetFlashRequested();
  // A query made the found set; the gazetteer's generation count right after it.
  void queried(int generation);

 protected:
  // A wheel turned over the strip turns the scroll bar, so the two never part; Enter and the
  // focus arriving on the scroll bar run the query.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The dates for the scroll position; false when they stood on that step already (unless
  // forced).
  bool UpdateDates(int position);
  void ScrollStripTo(int position);

  // The controls that the layout moves right, with their design positions.
  using Placed = std::pair<QWidget*, QPoint>;
  std::vector<Placed> stripControls_;
  std::vector<Placed> fromToControls_;
  data::Gazetteer& gazetteer_;
  int rememberedPosition_;
  int currentStep_ = 0;
  int latestYear_;
  bool forceDates_ = true;
  bool scrollPending_ = false;
};

}  // namespace control
