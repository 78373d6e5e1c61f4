// What the game sends to the sound card, taken from the page's audio thread, and the ticks in it.

/** Runs in the page before the game: every node that the game joins to the speakers is also heard here. */
export function tapTheSpeakers() {
  const code = `registerProcessor('tap', class extends AudioWorkletProcessor {
    process([input]) {
      // With nothing sounding into it, it is given no channels: a quantum of silence.
      const channels = input.length ? input : [new Float32Array(128), new Float32Array(128)];
      this.port.postMessage(channels.map((channel) => channel.slice()));
      return true;
    }
  });`;
  const url = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
  const connect = AudioNode.prototype.connect;
  const taps = new Map(); // of each context: what the nodes joined to its speakers are also joined to
  window.heard = {rate: 0, pieces: [], listening: false};
  AudioNode.prototype.connect = function (target, ...rest) {
    const {context} = this;
    if (target instanceof AudioDestinationNode) {
      if (!taps.has(context)) {
        taps.set(context, context.audioWorklet.addModule(url).then(() => {
          const tap = new AudioWorkletNode(context, 'tap', {
            numberOfOutputs: 0,
            channelCount: 2,
            channelCountMode: 'explicit',
          });
          tap.port.onmessage = ({data}) => window.heard.listening && window.heard.pieces.push(data);
          window.heard.rate = context.sampleRate;
          return tap;
        }));
      }
      taps.get(context).then((tap) => connect.call(this, tap));
    }
    return connect.call(this, target, ...rest);
  };
}

const NEIGHBOURHOOD = 0.01; // seconds on either side
const MOST_OVER_NEIGHBOURS = 4;
const QUIETEST_TICK = 1e-3;

/**
 * The seconds at which a channel steps, in one sample, more than 4 times the 95th percentile of its steps in
 * the 10 ms either side: a sound that starts, stops or changes its gain at once, away from zero. A designed hit
 * has steps as large about it.
 */
export function ticks({rate, channels}) {
  const found = new Set();
  const reach = Math.round(NEIGHBOURHOOD * rate);
  for (const samples of channels) {
    const steps = samples.map((sample, i) => (i ? Math.abs(sample - samples[i - 1]) : 0));
    for (let i = 1; i < steps.length; ++i) {
      if (steps[i] < QUIETEST_TICK) continue;
      const first = Math.max(1, i - reach);
      const last = Math.min(steps.length - 1, i + reach);
      const count = last - first; // without itself
      const tooMany = count - Math.floor(((count - 1) * 95) / 100);
      let reaching = 0;
      for (let j = first; j <= last && reaching < tooMany; ++j) {
        if (j !== i && MOST_OVER_NEIGHBOURS * steps[j] >= steps[i]) ++reaching;
      }
      if (reaching < tooMany) found.add((i / rate).toFixed(3));
    }
  }
  return [...found].map(Number).sort((a, b) => a - b);
}
