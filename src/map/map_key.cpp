#include "map/map_key.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "app/app_frame.h"
#include "app/window_style.h"
#include "map/map_window.h"

TMapKey::TMapKey(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("MapKey"));
  app::StyleToolWindow(*this);
  app::SetWindowColours(*this, app::kWindowBlue);
  Spacer = new QWidget(this);
  MilesTitle = new QLabel(QStringLiteral("Miles"), this);
  MilesTitle->setAlignment(Qt::AlignCenter);
  MileScale = new QLabel(this);
  Placename = new QLabel(this);
  Placename->setObjectName(QStringLiteral("Placename"));
  Placename->setAlignment(Qt::AlignCenter);
  Placename->setWordWrap(true);
  for (QLabel* label : {MilesTitle, Placename}) app::SetWindowColours(*label, app::kWindowBlue);
  frame_.EnsureEnvironmentChecked();
}

QImage TMapKey::DrawScale(int width, int height) {
  QImage scale(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  scale.fill(app::kWindowBlue);
  const int n = (width - 20) / 73;
  const int o = (width - 73 * n) / 2;
  QPainter painter(&scale);
  painter.setPen(QPen(Qt::white, 2));
  for (int i = 0; i < n; ++i) {
    painter.setBrush(i % 2 == 0 ? Qt::NoBrush : QBrush(Qt::white));
    painter.drawRect(QRect(QPoint(o + 73 * i, 0), QPoint(o + 73 * (i + 1) - 1, 8)));
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(8);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  for (int i = 0; i <= n; ++i) {
    const QString label = QString::number(10 * i);
    const int x = o + 73 * i - metrics.horizontalAdvance(label) / 2;
    painter.drawText(QPoint(x, 10 + metrics.ascent()), label);
  }
  return scale;
}

void TMapKey::SetUpMapKey() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  const int w = frame_.ScreenWidth(), h = frame_.ScreenHeight();
  const int top = h * 512 / 600;
  setGeometry(w * 104 / 800, top, w / 2, h - top);
  const int width = w / 2;
  Spacer->setGeometry(0, 0, width, h * 3 / 600);
  QFont titleFont(QStringLiteral("DejaVu Sans"));
  titleFont.setPixelSize(w * 13 / 800);
  titleFont.setBold(true);
  MilesTitle->setFont(titleFont);
  MilesTitle->setGeometry(0, Spacer->height(), width, h * 20 / 600);
  placenameHeight_ = h * 38 / 600;
  QFont placeFont(QStringLiteral("DejaVu Sans"));
  placeFont.setPixelSize(w * 13 / 800);
  Placename->setFont(placeFont);
  Placename->setGeometry(0, height() - placenameHeight_, width, placenameHeight_);
  const int scaleHeight = height() - placenameHeight_ - MilesTitle->y() - MilesTitle->height();
  MileScale->setGeometry(0, MilesTitle->y() + MilesTitle->height(), width, scaleHeight);
  MileScale->setPixmap(QPixmap::fromImage(DrawScale(width, scaleHeight)));
}

void TMapKey::SetNowAt(const QString& name) {
  const QString text = QStringLiteral("Now at: ") + name;
  Placename->setText(text);
  const QFontMetrics metrics(Placename->font());
  const bool oneLine = metrics.horizontalAdvance(text) <= Placename->width();
  const int h = oneLine ? placenameHeight_ * 2 / 3 : placenameHeight_;
  Placename->setGeometry(0, height() - h, Placename->width(), h);
}

void TMapKey::keyPressEvent(QKeyEvent* event) {
  if (frame_.MapWin != nullptr) QCoreApplication::sendEvent(frame_.MapWin, event);
}

void TMapKey::keyReleaseEvent(QKeyEvent* event) {
  if (frame_.MapWin != nullptr) QCoreApplication::sendEvent(frame_.MapWin, event);
}

void TMapKey::contextMenuEvent(QContextMenuEvent* event) {
  if (frame_.MapWin != nullptr) frame_.MapWin->MapPopupMenu->popup(event->globalPos());
}
