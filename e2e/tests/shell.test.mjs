import { strict as assert } from "node:assert";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By, until } from "selenium-webdriver";
import { launchApp } from "../lib/app.mjs";

describe("shell start-up and its guards", () => {
  let app;
  before(async () => {
    app = await launchApp();
  });
  after(async () => {
    await app?.quit();
  });

  it("serves the interface from the app scheme under a policy without inline script", async () => {
    const state = await app.driver.executeScript(`
      const s = document.createElement("script");
      s.textContent = "window.__inlineRan = true";
      document.body.appendChild(s);
      return { origin: location.origin, ran: window.__inlineRan === true,
               secure: window.isSecureContext, uuid: typeof crypto.randomUUID };`);
    assert.equal(state.origin, "app://localhost");
    assert.equal(state.ran, false, "an inline script must not run");
    assert.equal(state.secure, true);
    assert.equal(state.uuid, "function");
  });

  it("answers a client route with the interface", async () => {
    await app.driver.get("app://localhost/planner/dashboard");
    await app.driver.wait(until.elementLocated(By.css(".qm-root")), 10000);
    const route = await app.driver.executeScript(`return document.querySelector(".qm-root")?.dataset.route`);
    assert.equal(route, "dashboard");
    await app.driver.get("app://localhost/");
    await app.driver.wait(until.elementLocated(By.css(".qm-root")), 10000);
  });

  it("keeps the web view on its own pages", async () => {
    await app.driver.executeScript(`location.href = "https://example.invalid/elsewhere"`);
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await app.driver.executeScript("return location.origin"), "app://localhost");
  });

  it("takes, refreshes and releases a project lock in the data folder", async () => {
    const path = join(app.dirs.home, "Locked.qlmr");
    writeFileSync(path, "{}");
    const acquired = await app.call("project_lock_acquire", { path });
    assert.equal(acquired.ok, true);
    assert.equal(acquired.value.held_by_other, false);
    const locks = join(app.dirs.appData, "Locks");
    const [file] = readdirSync(locks);
    const lock = JSON.parse(readFileSync(join(locks, file), "utf8"));
    assert.equal(lock.project, path);
    assert.equal(lock.pid, acquired.value.holder_pid);
    assert.deepEqual(await app.call("project_lock_refresh", { path }), { ok: true, value: null });
    assert.deepEqual(await app.call("project_lock_release", { path }), { ok: true, value: null });
    assert.equal(readdirSync(locks).length, 0);
  });

  it("renames a project file and reports reason words", async () => {
    const path = join(app.dirs.home, "Draft.qlmr");
    writeFileSync(path, "{}");
    writeFileSync(join(app.dirs.home, "Taken.qlmr"), "{}");
    const renamed = await app.call("rename_project_file", { path, newName: "Second Draft" });
    assert.deepEqual(renamed, { ok: true, value: join(app.dirs.home, "Second Draft.qlmr") });
    assert.equal(existsSync(path), false);
    const refused = await app.call("rename_project_file", { path: renamed.value, newName: "Taken" });
    assert.equal(refused.ok, false);
    assert.match(refused.error, /^exists: /);
  });

  it("limits the page's file operations to the application's places", async () => {
    const inside = join(app.dirs.home, "Export.md");
    assert.equal((await app.call("plugin:fs|write_text_file", { path: inside, content: "# Hi" })).ok, true);
    assert.equal(readFileSync(inside, "utf8"), "# Hi");
    for (const path of ["/etc/quillmere-test.md", join(app.dirs.home, ".bashrc"), join(app.dirs.home, "run.sh")]) {
      const answer = await app.call("plugin:fs|write_text_file", { path, content: "x" });
      assert.equal(answer.ok, false, path);
      assert.match(answer.error, /^refused: /, path);
      assert.equal(existsSync(path), false, path);
    }
    const escape = await app.call("plugin:appdata|write_text", { name: "../outside.json", content: "{}" });
    assert.equal(escape.ok, false);
  });

  it("reports the launch documents it was handed", async () => {
    assert.deepEqual(await app.call("plugin:deep-link|get_current"), { ok: true, value: null });
  });
});

describe("launch documents", () => {
  it("hands the page the .qlmr paths from the command line as file URLs", async () => {
    const app = await launchApp({ args: ["/tmp/Story One.qlmr", "/tmp/ignored.txt"] });
    try {
      const answer = await app.call("plugin:deep-link|get_current");
      assert.deepEqual(answer, { ok: true, value: ["file:///tmp/Story%20One.qlmr"] });
    } finally {
      await app.quit();
    }
  });
});
