#include "edition/tools/mixture_rules.h"

#include <algorithm>
#include <cstdlib>

#include "platform/classlib/base/runtime.h"

MixWeights WeightsAt(int x, int y, int width) {
  if (width <= 0) return {};
  double along = (x + y) * 707.0 / 1000;           // the diagonal from the top-left corner
  double across = (y - x + width) * 707.0 / 1000;  // the one from the top-right corner
  double diagonal = width * 707.0 / 500;
  MixWeights w;
  w.Right = Round(along * 5000 / diagonal);
  w.Top = Round((diagonal - across) * 5000 / diagonal);
  w.Left = Round((diagonal - along) * 5000 / diagonal);
  w.Bottom = Round(across * 5000 / diagonal);
  return w;
}

std::string FormatPercent(std::int32_t value) {
  std::int64_t magnitude = std::llabs(std::int64_t{value});
  std::string hundredths = std::to_string(magnitude % 100);
  if (hundredths.size() < 2) hundredths.insert(0, 1, '0');
  return (value < 0 ? "-" : "") + std::to_string(magnitude / 100) + "," + hundredths + "%";
}

namespace {

std::int32_t Share(std::uint8_t byte, std::int32_t weight) {
  return Round(byte * static_cast<double>(weight) * 4 / 10000);
}

}  // namespace

std::uint8_t MixByte(std::uint8_t right, std::uint8_t left, std::uint8_t top, std::uint8_t bottom,
                     const MixWeights& weights) {
  std::int32_t sum = Share(right, weights.Right) + Share(left, weights.Left) + Share(top, weights.Top) +
                     Share(bottom, weights.Bottom);
  return static_cast<std::uint8_t>(std::clamp(Round(sum / 4.0), 0, 255));
}

bool MixSounds(std::span<std::uint8_t> target, const MixSources& sources, const MixWeights& weights,
               std::size_t keepBegin, std::size_t keepEnd) {
  std::size_t size = target.size();
  for (std::span<const std::uint8_t> source : {sources.Right, sources.Left, sources.Top, sources.Bottom})
    if (source.size() < size) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (i >= keepBegin && i < keepEnd) continue;
    target[i] = MixByte(sources.Right[i], sources.Left[i], sources.Top[i], sources.Bottom[i], weights);
  }
  return true;
}
