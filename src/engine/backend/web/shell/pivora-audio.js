// The page's audio worklet: plays the game's mix, which the page sends in blocks of
// interleaved stereo floats, asking for more while fewer than kAhead frames are queued. A block
// late (the page busy) plays as silence rather than as a stall.
'use strict';
const kBlock = 1024;
const kAhead = 3 * kBlock;

class PivoraOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.queue = [];
    this.offset = 0;  // frames of queue[0] played
    this.queued = 0;  // frames queued, asked for included
    this.port.onmessage = (e) => {
      if (e.data instanceof Float32Array && e.data.length) this.queue.push(e.data);
      else this.queued -= kBlock;  // the page had nothing for this request
    };
    this.ask();
  }

  ask() {
    while (this.queued < kAhead) {
      this.queued += kBlock;
      this.port.postMessage(kBlock);
    }
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const left = out[0];
    const right = out[1] || out[0];
    let i = 0;
    while (i < left.length && this.queue.length) {
      const block = this.queue[0];
      const frames = block.length / 2;
      const n = Math.min(left.length - i, frames - this.offset);
      for (let k = 0; k < n; ++k) {
        left[i + k] = block[2 * (this.offset + k)];
        right[i + k] = block[2 * (this.offset + k) + 1];
      }
      i += n;
      this.offset += n;
      this.queued -= n;
      if (this.offset === frames) {
        this.queue.shift();
        this.offset = 0;
      }
    }
    for (; i < left.length; ++i) left[i] = right[i] = 0;
    this.ask();
    return true;
  }
}

registerProcessor('pivora-output', PivoraOutput);
