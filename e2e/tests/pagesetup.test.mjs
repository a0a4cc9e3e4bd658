// The desktop page's habits in the real window: an outside link reaches the
// desktop's handler for web addresses while the window stays, and the online
// service named in the settings file is reached, with the application key
// only on the library's requests, while a release notice signed by a key the
// build does not trust shows nothing.
import { strict as assert } from "node:assert";
import { generateKeyPairSync, sign } from "node:crypto";
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";

const APP_KEY = "5e".repeat(32);

/** A desktop entry in the run's data folder that takes web addresses and writes each to `log`. */
function installUrlRecorder(dirs, log) {
  const apps = join(dirs.data, "applications");
  mkdirSync(apps, { recursive: true });
  const script = join(dirs.root, "record-url.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`);
  chmodSync(script, 0o755);
  writeFileSync(
    join(apps, "qm-test-url-recorder.desktop"),
    `[Desktop Entry]\nType=Application\nName=URL recorder\nExec=${script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\n`,
  );
  mkdirSync(dirs.config, { recursive: true });
  writeFileSync(
    join(dirs.config, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=qm-test-url-recorder.desktop\nx-scheme-handler/https=qm-test-url-recorder.desktop\n",
  );
}

/** A notice signed with a key of its own, which no build trusts. */
function strangerNotice() {
  const { privateKey } = generateKeyPairSync("ed25519");
  const payload = Buffer.from(JSON.stringify({ v: 1, version: "9.0.0", downloadUrl: "https://example.org/q.tar.gz", updateSig: null }));
  const message = Buffer.concat([Buffer.from("quillmere/release-notice/v1\n"), payload]);
  return { notice: { payload: payload.toString("base64"), sig: sign(null, message, privateKey).toString("base64") } };
}

/** A stand-in for the online service on the loopback address: answers the notice, 404 for the rest, and keeps every request. */
function startService(notice) {
  const seen = [];
  const server = createServer((req, res) => {
    const cors = {
      "access-control-allow-origin": req.headers.origin ?? "*",
      "access-control-allow-credentials": "true",
      "access-control-allow-headers": "x-qr-app-key, content-type",
      "access-control-allow-methods": "GET, POST",
    };
    if (req.method === "OPTIONS") {
      res.writeHead(204, cors).end();
      return;
    }
    seen.push({ method: req.method, url: req.url, key: req.headers["x-qr-app-key"] ?? null });
    if (req.url === "/api/version") {
      res.writeHead(200, { ...cors, "content-type": "application/json" }).end(JSON.stringify(notice));
      return;
    }
    res.writeHead(404, { ...cors, "content-type": "application/json" }).end('{"error":"not here"}');
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ server, seen, origin: `http://127.0.0.1:${server.address().port}` })),
  );
}

describe("the desktop page", () => {
  const running = [];
  let service = null;
  after(async () => {
    for (const app of running) await app.quit();
    service?.server.close();
  });

  it("hands a link to another site to the desktop's web handler and stays on its page", async () => {
    const dirs = makeDirs();
    const log = join(dirs.root, "opened.txt");
    installUrlRecorder(dirs, log);
    const app = await launchApp({ dirs });
    running.push(app);
    const before = await app.driver.getCurrentUrl();
    await app.driver.executeScript(`
      const a = document.createElement("a");
      a.href = "https://example.org/a-story?chapter=2";
      a.textContent = "An outside link";
      a.id = "qm-e2e-outside-link";
      Object.assign(a.style, { position: "fixed", top: "120px", left: "120px", zIndex: 2147483647, background: "#fff", padding: "8px" });
      document.body.appendChild(a);`);
    await app.driver.findElement(By.id("qm-e2e-outside-link")).click();
    const opened = await waitFor("the handler to record the link", () => existsSync(log) && readFileSync(log, "utf8"));
    assert.equal(opened.trim(), "https://example.org/a-story?chapter=2");
    await sleep(300);
    assert.equal(await app.driver.getCurrentUrl(), before, "the window keeps its page");
    assert.equal((await app.driver.findElements(By.css(".qm-root"))).length, 1);

    // A script that sends the page away is refused by the shell's guard, which hands the address over too.
    await app.driver.executeScript(`location.href = "https://example.org/by-script"`);
    const both = await waitFor("the handler to record the second address", () => {
      const lines = readFileSync(log, "utf8").trim().split("\n");
      return lines.length === 2 && lines;
    });
    assert.deepEqual(both, ["https://example.org/a-story?chapter=2", "https://example.org/by-script"]);
    assert.equal(await app.driver.getCurrentUrl(), before);
  });

  it("reaches the service in the settings file, keys only the library's requests, and shows nothing for a stranger's notice", async () => {
    service = await startService(strangerNotice());
    const dirs = makeDirs();
    mkdirSync(dirs.appData, { recursive: true });
    writeFileSync(
      join(dirs.appData, "qm-settings-v1.json"),
      JSON.stringify({ version: 1, service: { origin: service.origin, appKey: APP_KEY } }),
    );
    const app = await launchApp({ dirs });
    running.push(app);

    await waitFor("the notice to be asked for", () => service.seen.some((r) => r.url === "/api/version"));
    const library = await waitFor("a library request to the service", () => service.seen.find((r) => r.url.startsWith("/api/pack")));
    assert.equal(library.key, APP_KEY, "the library's requests carry the key");
    assert.equal(service.seen.find((r) => r.url === "/api/version").key, null, "the notice's request carries none");

    // The page can read the service's reply, and the shell refuses its signature...
    const reply = await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       fetch(arguments[0] + "/api/version").then((r) => r.json()).then(done, (e) => done(String(e)));`,
      service.origin,
    );
    const { payload, sig } = reply.notice;
    assert.deepEqual(await app.call("verify_release_notice", { payloadB64: payload, sigB64: sig }), {
      ok: false,
      error: "signature does not match any trusted key",
    });
    // ...so neither the bar nor the overlay ever shows.
    await sleep(1000);
    const shown = await app.driver.executeScript(`return document.querySelectorAll("[data-update-banner], .qm-update-overlay").length`);
    assert.equal(shown, 0);
    assert.ok(!app.log().includes(APP_KEY), "the key is never logged");
  });
});
