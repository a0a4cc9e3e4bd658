// The painters' golden pictures drawn inside the application's window: the
// interface's own golden looks and painters, built by Vite for the build
// target the application is built for, run in the web view's engine and
// handed back as text, to set beside the golden files Vitest compares.
import { readFileSync } from "node:fs";
import { join } from "node:path";

const PAINTERS = "ui/src/locations/pictures/painters";

/** One interface module as a script for the application's build target; run, it leaves `name` in its scope. */
async function moduleScript(root, entry, name) {
  const ui = join(root, "ui");
  const vite = await import(join(ui, "node_modules/vite/dist/node/index.js"));
  const app = await vite.loadConfigFromFile({ command: "build", mode: "production" }, join(ui, "vite.config.ts"), ui, "silent");
  const built = await vite.build({
    root: ui,
    configFile: false,
    logLevel: "error",
    publicDir: false,
    build: {
      write: false,
      target: app.config.build.target,
      lib: { entry: join(ui, entry), formats: ["iife"], name },
    },
  });
  return (Array.isArray(built) ? built[0] : built).output[0].code;
}

/** The golden looks' painting code as one script; run, it leaves `QmGoldens` in its scope. */
export const goldenScript = (root) => moduleScript(root, "src/locations/pictures/painters/testing/goldenLooks.ts", "QmGoldens");

/**
 * The picture engine's math functions run over a fixed spread of arguments,
 * as one script body that answers {function: [results]}: the same text run
 * in Node and in the window gives both engines' bits.
 */
export async function engineMathSamples(root) {
  const code = await moduleScript(root, "src/locations/pictures/engineMath.ts", "QmEngineMath");
  const sine = await moduleScript(root, "src/locations/pictures/sine.ts", "QmSine");
  // The arguments are built from random bits and exact scalings only, so both
  // engines start from the same doubles (their own `**` and `Math` may not).
  return `${code}\n${sine}
    let s = 20261228;
    const next = () => ((s ^= s << 13), (s ^= s >>> 17), (s ^= s << 5), s >>> 0);
    const unit = () => next() / 4294967296;
    const bits = new DataView(new ArrayBuffer(8));
    // A double of 2^e to 2^(e+1) for a whole e in lo..hi, of either sign when signed.
    const wide = (lo, hi, signed = true) => {
      const sign = signed && next() & 1 ? 0x80000000 : 0;
      bits.setUint32(0, (sign | ((lo + (next() % (hi - lo + 1)) + 1023) << 20) | (next() & 0xfffff)) >>> 0);
      bits.setUint32(4, next());
      return bits.getFloat64(0);
    };
    const subnormal = () => (bits.setUint32(0, next() & 0xfffff), bits.setUint32(4, next()), bits.getFloat64(0));
    const powers = [
      () => [unit() * 4, next() & 1 ? (next() % 24) - 8 : unit() * 6 - 3],
      () => [wide(-30, 30, false), wide(-6, 4)],
      () => [-wide(-3, 3, false), next() & 1 ? (next() % 400) - 200 : unit() * 6 - 3],
      () => [subnormal(), wide(-8, 0)],
      () => [1 + wide(-52, -21), wide(31, 60)],
    ];
    const draws = {
      engineSin: [QmSine.engineSin, () => [wide(-20, 20)]],
      engineCos: [QmSine.engineCos, () => [wide(-20, 20)]],
      engineExp: [QmEngineMath.engineExp, () => [unit() * 1400 - 700]],
      engineLog: [QmEngineMath.engineLog, () => [wide(-100, 100, false)]],
      engineLog10: [QmEngineMath.engineLog10, () => [wide(-100, 100, false)]],
      engineAtan: [QmEngineMath.engineAtan, () => [wide(-30, 30)]],
      engineAtan2: [QmEngineMath.engineAtan2, () => [wide(-10, 10), wide(-10, 10)]],
      engineTan: [QmEngineMath.engineTan, () => [wide(-20, 20)]],
      engineCbrt: [QmEngineMath.engineCbrt, () => [wide(-150, 150)]],
      enginePow: [QmEngineMath.enginePow, () => powers[next() % powers.length]()],
    };
    const out = {};
    for (const [name, [f, draw]] of Object.entries(draws)) {
      const results = [];
      for (let i = 0; i < 20000; i++) results.push(String(f(...draw())));
      out[name] = results;
    }
    return out;`;
}

/** Every golden as [name, svg], painted in the window's page by `script`. */
export async function paintGoldensInWindow(driver, script) {
  return driver.executeScript(`${script}\nreturn QmGoldens.paintGoldens();`);
}

/** The committed golden picture of `name`. */
export const goldenFile = (root, name) => readFileSync(join(root, PAINTERS, "goldens", `${name}.svg`), "utf8");

/** Where two texts first part, with a little of each around it, to find the painter that drew it. */
export function firstDifference(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  const around = (s) => s.slice(Math.max(0, i - 80), i + 80);
  return { at: i, window: around(a), golden: around(b) };
}
