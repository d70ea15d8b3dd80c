// How fast the map paints, and how its fifty-one flood fills compare with
// OpenCV's fill and with the memory floor, all on the same surface in one run.
#include "Application.h"
#include "MapGeometry.h"
#include "MapPainter.h"
#include "Raster.h"
#include "Varnel.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#ifdef PELMORA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The map with its paint step open to the benchmark.
class BenchMap : public TtarvVarnel
{
public:
    using TtarvVarnel::Paint;
};

// Two fill colours used in turn, so that every iteration paints every pixel
// of every area again and no copy of the surface is needed between them.
constexpr QRgb FillA = 0xFF808080;
constexpr QRgb FillB = 0xFF8080FF;

QRgb lineRgb()
{
    return ColorToQRgb(TMapPainter::LineColor);
}

// The map's lines alone, on a surface of the map's size and background.
QImage linedSurface(const TtarvVarnel &map)
{
    QImage surface(map.size(), QImage::Format_RGB32);
    surface.fill(ColorToQRgb(ColorToRGB(map.Color())));
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Pen().SetColor(TMapPainter::LineColor);
    TMapPainter(canvas).DrawLines();
    return surface;
}

void fillAll(QImage &surface, QRgb fill, int &painted)
{
    painted = 0;
    for (const TStateDrawing &drawing : StatePaintOrder) {
        for (const TMapPoint &seed : drawing.seeds)
            painted += Raster::FloodFillToBorder(surface, QPoint(seed.x, seed.y), lineRgb(), fill);
    }
}

void benchPaint(benchmark::State &state, BenchMap *map)
{
    for (auto _ : state) {
        map->Paint();
        benchmark::DoNotOptimize(map->Surface().constBits());
    }
}

void benchFills(benchmark::State &state, QImage surface)
{
    int painted = 0;
    bool odd = false;
    for (auto _ : state) {
        fillAll(surface, odd ? FillB : FillA, painted);
        odd = !odd;
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["pixels"] = painted;
}

#ifdef PELMORA_HAVE_OPENCV
// OpenCV spreads over pixels equal to the seed's (zero tolerance, 4-connected);
// on the lined surface with every area in one colour that is the same area
// the border fill covers. The RGB32 pixels are seen as 32-bit integers.
void benchOpenCvFills(benchmark::State &state, QImage surface)
{
    cv::Mat mat(surface.height(), surface.width(), CV_32SC1, surface.bits(), surface.bytesPerLine());
    int painted = 0;
    bool odd = false;
    for (auto _ : state) {
        const double fill = double(qint32(odd ? FillB : FillA));
        painted = 0;
        for (const TStateDrawing &drawing : StatePaintOrder) {
            for (const TMapPoint &seed : drawing.seeds)
                painted += cv::floodFill(mat, cv::Point(seed.x, seed.y), cv::Scalar(fill), nullptr,
                                         cv::Scalar(), cv::Scalar(), 4);
        }
        odd = !odd;
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["pixels"] = painted;
}
#endif

// Writing as many pixels as the fills paint, with nothing to decide.
void benchFillFloor(benchmark::State &state, int pixels)
{
    std::vector<quint32> buffer(static_cast<std::size_t>(pixels));
    quint32 value = FillA;
    for (auto _ : state) {
        std::fill_n(buffer.begin(), pixels, value);
        value ^= FillA ^ FillB;
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["pixels"] = pixels;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);

    // The default map as the program first shows it: silver states, labels on.
    auto map = std::make_unique<BenchMap>();
    map->show();
    QCoreApplication::processEvents();

    const QImage lined = linedSurface(*map);
    QImage scratch = lined;
    int pixels = 0;
    fillAll(scratch, FillA, pixels);

    benchmark::RegisterBenchmark("Paint/whole map", benchPaint, map.get());
    benchmark::RegisterBenchmark("Fills/51 span fills", benchFills, lined);
#ifdef PELMORA_HAVE_OPENCV
    benchmark::RegisterBenchmark("Fills/51 OpenCV floodFill", benchOpenCvFills, lined);
#endif
    benchmark::RegisterBenchmark("Fills/fill_n floor", benchFillFloor, pixels);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
