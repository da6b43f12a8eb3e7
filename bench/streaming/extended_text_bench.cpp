// A layout of 370 extended values written as text: values with extreme exponents (near the
// smallest denormal and the largest finite value) against values near 1.0. The ratio is the first
// layout's time over the second's, both measured in the same run: converting an extended value
// takes the same bounded time whatever its exponent.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/ratio.h"
#include "platform/classlib/streaming/component_text_writer.h"
#include "platform/classlib/streaming/component_tree.h"

namespace {

constexpr int kValues = 370;

// Exponent fields: Extreme picks the lowest and highest twenty binades, otherwise the six around 1.0.
ComponentRecord LayoutOfExtendedValues(bool extreme) {
  std::mt19937_64 random(370);
  ComponentRecord root;
  root.className = "TFEditor";
  root.name = "Editor";
  for (int i = 0; i < kValues; ++i) {
    const std::uint64_t mantissa = random() | std::uint64_t{1} << 63;
    const int field =
        extreme ? (i % 2 ? 1 + static_cast<int>(random() % 20) : 0x7FFE - static_cast<int>(random() % 20))
                : 0x3FFF - 3 + static_cast<int>(random() % 6);
    PropertyRecord property;
    property.name = "Value" + std::to_string(i);
    property.value.type = ValueType::Extended;
    for (int b = 0; b < 8; ++b)
      property.value.extended[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(mantissa >> (8 * b));
    property.value.extended[8] = static_cast<std::uint8_t>(field);
    property.value.extended[9] = static_cast<std::uint8_t>(field >> 8);
    root.properties.push_back(property);
  }
  return root;
}

void ExtremeAgainstNearOne(benchmark::State& state) {
  const ComponentRecord extreme = LayoutOfExtendedValues(true);
  const ComponentRecord nearOne = LayoutOfExtendedValues(false);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(ComponentToText(extreme));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ReportRatio(
      state,
      seconds / SecondsOf(state.iterations(), [&] { benchmark::DoNotOptimize(ComponentToText(nearOne)); }),
      2);
  state.SetLabel("370 extended values");
}

BENCHMARK(ExtremeAgainstNearOne)->Unit(benchmark::kMicrosecond);

}  // namespace
