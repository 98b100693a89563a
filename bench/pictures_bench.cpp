// Decoding a photo through the program's descrambling data source beside libjpeg-turbo
// decoding the same unscrambled bytes from memory into the same pixel format, and the time
// from scheduling a photo to its slot being ready.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "atlas-make/art/scene_painter.h"
#include "atlas-make/jpeg_writer.h"
#include "data/edition_tables.h"
#include "data/gazetteer.h"
#include "pictures/keystream.h"
#include "pictures/photo_decoder.h"
#include "pictures/picture_cache.h"

namespace {

struct Photo {
  QByteArray plain;      // the JPEG
  QByteArray scrambled;  // as on the disc
  QString path;          // the scrambled file
  QByteArray key;        // its key name
};

// Eight landscape views painted as the builder paints the sample edition's photos.
std::vector<Photo>& Photos() {
  static QTemporaryDir dir;
  static std::vector<Photo> photos = [] {
    std::vector<Photo> list;
    const char* titles[] = {"The harbour",   "Radworth Castle", "The cathedral",
                            "Market square", "The long beach",  "The yew maze",
                            "The tide mill", "Standing stones"};
    int n = 0;
    for (const char* title : titles) {
      art::SceneRequest request;
      request.title = QString::fromLatin1(title);
      request.seed = static_cast<uint32_t>(n);
      Photo photo;
      photo.plain = builder::EncodeJpeg(art::PaintScene(request));
      // Each photo under its own key name, as on a disc: some keep one key, some change it.
      photo.key = QStringLiteral("P0%1").arg(n * 7 % 100, 2, 10, QLatin1Char('0')).toLatin1();
      photo.scrambled = photo.plain;
      pictures::ScramblePhoto(photo.scrambled, photo.key.constData());
      photo.path =
          dir.path() + QLatin1Char('/') + QString::fromLatin1(photo.key) + QStringLiteral(".JPG");
      ++n;
      QFile file(photo.path);
      file.open(QIODevice::WriteOnly);
      file.write(photo.scrambled);
      list.push_back(photo);
    }
    return list;
  }();
  return photos;
}

void BM_DecodePhoto(benchmark::State& state) {
  std::vector<Photo>& photos = Photos();
  std::vector<uint8_t> slot(768 * 512 * 4);
  pictures::PhotoDecoder decoder;
  pictures::Keystream generator;
  size_t i = 0;
  for (auto _ : state) {
    const Photo& photo = photos[i++ % photos.size()];
    std::FILE* file = pictures::OpenPhotoFile(QFile::encodeName(photo.path).constData());
    generator.ScrambleSeed(photo.key.constData());
    bool ok = decoder.JpegBegin(file, generator, 768, 512);
    for (int row = 0; ok && row < 512; ++row) ok = decoder.JpegReadRow(slot.data() + row * 768 * 4);
    ok = decoder.JpegEnd(ok);
    std::fclose(file);
    if (!ok) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(slot.data());
  }
}

// libjpeg-turbo alone: the unscrambled bytes from memory into the same 32-bit rows.
void BM_DecodePhoto_Plain(benchmark::State& state) {
  std::vector<Photo>& photos = Photos();
  std::vector<uint8_t> slot(768 * 512 * 4);
  size_t i = 0;
  for (auto _ : state) {
    const Photo& photo = photos[i++ % photos.size()];
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(photo.plain.constData()),
                 static_cast<unsigned long>(photo.plain.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = slot.data() + info.output_scanline * 768 * 4;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(slot.data());
  }
}

class QuietHost final : public pictures::PictureHost {
 public:
  bool AskRetryOrCancel(const QString&) override { return true; }
  void QuitProgram() override {}
  bool Quitting() const override { return false; }
  bool SlideshowVisible() const override { return false; }
  void EndProcess(int) override {}
};

// From SchedulePicture to LoadingView back at -1, for one landscape photo on the worker.
void BM_ScheduleToLoaded(benchmark::State& state) {
  QTemporaryDir disc;
  data::EditionSource edition;
  edition.mapWidth = edition.mapHeight = 1000;
  constexpr int kViews = 8;
  for (int p = 0; p < kViews; ++p) {
    data::PlaceSource place;
    place.name = std::string("Place") + static_cast<char>('A' + p);
    place.x = place.y = 10 + p * 40;
    place.views.push_back({"View", "Body.", 1950, 0, 0, false, "AB1" + std::to_string(p)});
    edition.places.push_back(place);
  }
  data::Gazetteer gazetteer;
  gazetteer.UseTables(data::AssembleTables(edition));
  for (int v = 0; v < kViews; ++v) {
    const QString name = gazetteer.PhotoFileName(v).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QByteArray bytes = Photos()[static_cast<size_t>(v)].plain;
    pictures::ScramblePhoto(bytes, name.section(QLatin1Char('/'), -1).toLatin1().constData());
    QDir().mkpath(disc.path() + QLatin1Char('/') + name.section(QLatin1Char('/'), 0, -2));
    QFile file(disc.path() + QLatin1Char('/') + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  }
  QuietHost host;
  pictures::PictureCache cache(gazetteer, disc.path() + QLatin1Char('/'), host);
  if (cache.GetPicture(0) == nullptr || cache.LoadStatus() != pictures::PictureCache::kDecoded) {
    state.SkipWithError("first decode failed");
    return;
  }
  int view = 1;  // never a view that a slot already holds
  for (auto _ : state) {
    cache.SchedulePicture(view);
    // Events go on while waiting (the ended worker hands over its report through them); a
    // failed decode leaves LoadingView on the view, so it ends the benchmark instead.
    while (cache.LoadingView() != -1 && cache.LoadStatus() == pictures::PictureCache::kDecoded)
      QCoreApplication::processEvents();
    if (cache.LoadStatus() != pictures::PictureCache::kDecoded) {
      state.SkipWithError("decode failed");
      break;
    }
    state.PauseTiming();
    cache.GetPicture(view);  // show it, so that the other slot is filled next
    QCoreApplication::processEvents();
    view = (view + 1) % kViews;
    state.ResumeTiming();
  }
}

BENCHMARK(BM_DecodePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePhoto_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScheduleToLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
