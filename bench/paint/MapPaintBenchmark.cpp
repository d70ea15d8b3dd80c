// How fast the map paints, and how its fifty-one flood fills compare with
// OpenCV's fill and with the memory floor, all on the same surface in one run.
#include "Application.h"
#include "MapGeometry.h"
#include "MapPainter.h"
#include "Raster.h"
#include "USState.h"
#include "Varnel.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#ifdef PELMORA_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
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

// The paint's lines as the map draws them, without the fills and labels.
void benchLines(benchmark::State &state, BenchMap *map)
{
    const TMapPainter painter(map->Canvas());
    for (auto _ : state) {
        painter.DrawLines();
        benchmark::DoNotOptimize(map->Surface().constBits());
    }
}

// The fifty-one labels alone, in the map's font and colour.
void benchLabels(benchmark::State &state, BenchMap *map)
{
    TCanvas &canvas = map->Canvas();
    canvas.Brush().SetStyle(bsClear);
    for (auto _ : state) {
        for (const TStateDrawing &drawing : StatePaintOrder) {
            for (const TMapPoint &label : drawing.labels)
                canvas.TextOut(label.x, label.y, StateInfo(drawing.state).label.toString());
        }
        benchmark::DoNotOptimize(map->Surface().constBits());
    }
}

// Google Benchmark's console table, followed by the ratios that tell how
// near the paint is to its peers: each from the median CPU time per
// iteration of the benchmarks in this run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.str()].push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        ratio("51 span fills / OpenCV's 51 fills", "Fills/51 span fills", "Fills/51 OpenCV floodFill");
        ratio("51 span fills / fill_n floor", "Fills/51 span fills", "Fills/fill_n floor");
        ratio("whole paint / OpenCV's 51 fills", "Paint/whole map", "Fills/51 OpenCV floodFill");
        ratio("lines alone / whole paint", "Paint/lines alone", "Paint/whole map");
        ratio("labels alone / whole paint", "Paint/labels alone", "Paint/whole map");
    }

private:
    double median(const std::string &name) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end())
            return 0;
        std::vector<double> times = found->second;
        std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
        return times[times.size() / 2];
    }

    void ratio(const char *what, const std::string &part, const std::string &whole) const
    {
        const double a = median(part);
        const double b = median(whole);
        if (a > 0 && b > 0)
            std::printf("ratio %-40s %6.3f\n", what, a / b);
    }

    std::map<std::string, std::vector<double>> m_times;
};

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
    benchmark::RegisterBenchmark("Paint/lines alone", benchLines, map.get());
    benchmark::RegisterBenchmark("Paint/labels alone", benchLabels, map.get());
    benchmark::RegisterBenchmark("Fills/51 span fills", benchFills, lined);
#ifdef PELMORA_HAVE_OPENCV
    benchmark::RegisterBenchmark("Fills/51 OpenCV floodFill", benchOpenCvFills, lined);
#endif
    benchmark::RegisterBenchmark("Fills/fill_n floor", benchFillFloor, pixels);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
