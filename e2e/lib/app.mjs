// Starts the real executable through WebKitWebDriver, each run in fresh home,
// data and configuration folders, and hands back a selenium driver for it.
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { Builder, By, until } from "selenium-webdriver";
import { pollUntil } from "./wait.mjs";

const BINARY = process.env.QM_E2E_BINARY;

function freePort() {
  return new Promise((resolve, reject) => {
    const srv = createServer();
    srv.once("error", reject);
    srv.listen(0, "127.0.0.1", () => {
      const { port } = srv.address();
      srv.close(() => resolve(port));
    });
  });
}

async function waitForDriver(port, child) {
  const deadline = Date.now() + 20000;
  while (Date.now() < deadline) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${child.exitCode}`);
    try {
      const res = await fetch(`http://127.0.0.1:${port}/status`);
      if (res.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error("WebKitWebDriver did not start");
}

/**
 * The pids of the application copies started with `home` as their home
 * folder, or with `helpers` of every process run with it (the engine's
 * helper processes and the driver too).
 */
export function copiesWithHome(home, { helpers = false } = {}) {
  const pids = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const cmd = readFileSync(`/proc/${name}/cmdline`, "utf8").split("\0")[0];
      if (!helpers && basename(cmd) !== basename(BINARY)) continue;
      const env = readFileSync(`/proc/${name}/environ`, "utf8").split("\0");
      if (env.includes(`HOME=${home}`)) pids.push(Number(name));
    } catch {
      // gone already, or not ours to read
    }
  }
  return pids;
}

/**
 * Waits a little for the copies of one run to exit once their session is
 * closed, then stops any that stayed: a copy left running keeps the driver's
 * output pipes open, and with them the test process.
 */
async function stopCopies(home) {
  await pollUntil(
    () => copiesWithHome(home),
    (pids) => pids.length === 0,
    5000,
  );
  for (const pid of copiesWithHome(home)) {
    try {
      process.kill(pid, "SIGKILL");
    } catch {
      // it exited meanwhile
    }
  }
}

/** Fresh folders for one run: home, data and configuration. */
export function makeDirs() {
  const root = mkdtempSync(join(tmpdir(), "qm-e2e-"));
  const dirs = {
    root,
    home: join(root, "home"),
    data: join(root, "data"),
    config: join(root, "config"),
    cache: join(root, "cache"),
  };
  for (const d of [dirs.home, dirs.data, dirs.config, dirs.cache]) mkdirSync(d, { recursive: true });
  dirs.appData = join(dirs.data, "quillmere");
  dirs.appConfig = join(dirs.config, "quillmere");
  return dirs;
}

// The root is drawn first; the main window's page under it (the planner, the
// features and their listeners) arrives a moment later.
const PAGE_UP = `return document.querySelector(".qm-root") !== null && document.querySelector(".qm-page-pending") === null`;

/**
 * Clears what covers a freshly loaded page: hides the launch splash and
 * closes What's New with its own Begin button (storing its flags as a
 * writer's close does). Call it again after a reload.
 */
export async function passLaunchScreens(driver) {
  await driver.executeScript(`
    if (!document.getElementById("qm-e2e-no-splash")) {
      const style = document.createElement("style");
      style.id = "qm-e2e-no-splash";
      style.textContent = ".qr-splash { display: none !important; }";
      document.head.appendChild(style);
    }
    document.querySelector(".qr-whats-new-begin")?.click();`);
}

/** Reloads the page, waits for the new document's root, and clears its launch screens. */
export async function reloadPage(driver) {
  await driver.executeScript(`window.__qmBeforeReload = true; location.reload();`);
  await driver.wait(async () => driver.executeScript(`return window.__qmBeforeReload === undefined && (() => { ${PAGE_UP} })()`), 20000);
  await passLaunchScreens(driver);
}

/** The environment that gives the application the run's own folders, as every start of it in a test uses. */
export function appEnv(dirs) {
  return {
    ...process.env,
    HOME: dirs.home,
    XDG_DATA_HOME: dirs.data,
    XDG_CONFIG_HOME: dirs.config,
    XDG_CACHE_HOME: dirs.cache,
    NO_AT_BRIDGE: "1",
  };
}

/** Starts the application again with `path` as a desktop would, beside the running copy; resolves with its exit code. */
export function secondStart(dirs, path) {
  const child = spawn(BINARY, [path], { env: appEnv(dirs), stdio: "ignore" });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error("the second start did not end"));
    }, 15000);
    child.once("exit", (code) => {
      clearTimeout(timer);
      resolve(code);
    });
  });
}

/**
 * Launches the application. `args` are extra command-line arguments (launch
 * documents); `dirs` reuses the folders of an earlier run (a restart);
 * `shaderCache` is a folder that keeps the software renderer's shaders;
 * `launchScreens` keeps the splash and What's New for a test that looks at them.
 */
export async function launchApp({ args = [], dirs = makeDirs(), shaderCache = null, launchScreens = false } = {}) {
  if (!BINARY) throw new Error("QM_E2E_BINARY is not set");
  const port = await freePort();
  const env = {
    ...appEnv(dirs),
    // The software renderer's shader cache would keep writing while the
    // application exits, racing the clean-up of the run's folders; a caller
    // that wants the shaders of earlier runs keeps them in a folder of its own.
    ...(shaderCache ? { MESA_SHADER_CACHE_DIR: shaderCache } : { MESA_SHADER_CACHE_DISABLE: "true" }),
  };
  const child = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: ["ignore", "pipe", "pipe"] });
  let log = "";
  child.stdout.on("data", (d) => (log += d));
  child.stderr.on("data", (d) => (log += d));
  await waitForDriver(port, child);

  const driver = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: "Quillmere",
      "webkitgtk:browserOptions": { binary: BINARY, args: ["--automation", ...args] },
    })
    .build();
  await driver.wait(until.elementLocated(By.css(".qm-root")), 20000);
  await driver.wait(async () => driver.executeScript(PAGE_UP), 20000);
  // What's New is on the page with the root's first frame, so it is there to close now.
  if (!launchScreens) await passLaunchScreens(driver);

  const app = {
    driver,
    dirs,
    log: () => log,
    /** Calls a command through the page's real transport. */
    async call(cmd, callArgs = {}) {
      return driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         window.webkit.messageHandlers.ipc.postMessage({ cmd: arguments[0], args: arguments[1] })
           .then((value) => done({ ok: true, value: value === undefined ? null : value }),
                 (err) => done({ ok: false, error: String(err && err.message !== undefined ? err.message : err) }));`,
        cmd,
        callArgs,
      );
    },
    async quit({ keepDirs = false } = {}) {
      try {
        await driver.quit();
      } catch {
        // the application may already be gone
      }
      child.kill();
      await stopCopies(dirs.home);
      if (!keepDirs) {
        // The engine's helpers may still be finishing their last writes (caches) once the copies are gone.
        await pollUntil(
          () => copiesWithHome(dirs.home, { helpers: true }),
          (pids) => pids.length === 0,
          5000,
        );
        try {
          rmSync(dirs.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
        } catch {
          // A leftover temporary folder is harmless; the test's outcome stands.
        }
      }
    },
  };
  return app;
}

/**
 * Writes `project` as `fileName` in a fresh home folder and launches the
 * application on it; the copy joins `running`, so the test's clean-up quits it.
 */
export async function launchWithProject(running, project, fileName, dirs = makeDirs()) {
  const path = join(dirs.home, fileName);
  writeFileSync(path, JSON.stringify(project, null, 2));
  const app = await launchApp({ args: [path], dirs });
  running.push(app);
  return { app, dirs, path, driver: app.driver };
}
