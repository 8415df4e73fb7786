/*
 * Builds a clip from decoded PCM, raising a non-positive rate or channel count to 1 so that both
 * divisions stay valid.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> pcm)
    : _name(std::move(name)),
      _frequency(frequency > 0 ? frequency : 1),
      _channels(channels > 0 ? channels : 1),
      _pcm(std::move(pcm)),
      _samples(static_cast<int64_t>(_pcm.size()) / _channels),
      _length(static_cast<float>(static_cast<double>(_samples) / _frequency)) {}

}  // namespace engine
