// The painters' golden pictures drawn inside the application's window: the
// interface's own golden looks and painters, built by Vite for the build
// target the application is built for, run in the web view's engine and
// handed back as text, to set beside the golden files Vitest compares.
import { readFileSync } from "node:fs";
import { join } from "node:path";

const PAINTERS = "ui/src/locations/pictures/painters";

/** The golden looks' painting code as one script; run, it leaves `QmGoldens` in its scope. */
export async function goldenScript(root) {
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
      lib: { entry: join(root, PAINTERS, "testing/goldenLooks.ts"), formats: ["iife"], name: "QmGoldens" },
    },
  });
  return (Array.isArray(built) ? built[0] : built).output[0].code;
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
