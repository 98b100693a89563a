#pragma once

// A photo on the explore screen, stretched to its control once when it arrives.

#include <QPixmap>
#include <QWidget>

class QImage;

namespace explore {

// Shows one photo stretched over the whole control. The stretched copy is made when the photo
// is set, so painting only copies pixels. A click asks for the next view.
class PhotoView final : public QWidget {
  Q_OBJECT

 public:
  explicit PhotoView(QWidget* parent);

  void SetPhoto(const QImage& photo);
  // The photo as shown, at the control's size.
  const QPixmap& Shown() const { return shown_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap shown_;
};

}  // namespace explore
