import { strict as assert } from "node:assert";
import { createHash } from "node:crypto";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { pollUntil } from "../lib/wait.mjs";

// The packs the application brings install on the first launch, with no
// network, and a stored pack changed on disk is refused and put back.
describe("content packs that come with the application", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  async function readyStatus(app) {
    return pollUntil(
      () => app.call("vault_status"),
      (answer) => answer.ok && answer.value.ready,
      20000,
    );
  }

  it("installs the card pack on the first launch, offline, and keeps a pack that fails its check from being used", async () => {
    const dirs = makeDirs();
    const packPath = join(dirs.appData, "cardvault", "cards.pack");
    let app = await launchApp({ dirs });
    running.push(app);

    const status = await readyStatus(app);
    assert.equal(status.ok, true, "the shell holds a card pack");
    assert.equal(status.value.ready, true);
    const stored = readFileSync(packPath);
    assert.equal(stored.subarray(0, 4).toString("ascii"), "QLVP");
    assert.equal(status.value.sha256, createHash("sha256").update(stored).digest("hex"), "the pack is the build's own");
    assert.ok(existsSync(join(dirs.appData, "cardvault", "vault-meta.json")));

    // A library request the shell answers from the installed pack.
    const catalogue = await app.call("vault_get_catalogue");
    assert.equal(catalogue.ok, true, catalogue.error);
    assert.ok(Array.isArray(catalogue.value.techniques));
    assert.equal(catalogue.value.techniques.length, status.value.techniqueCount);
    const names = await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       fetch("/packs/names.json").then((r) => r.json()).then((b) => done(typeof b.pack === "string" && typeof b.sha256 === "string"), () => done(false));`,
    );
    assert.equal(names, true, "the names pack is among the application's assets");

    await app.quit({ keepDirs: true });
    running.pop();

    const changed = Buffer.from(stored);
    changed[Math.floor(changed.length / 2)] ^= 0x01;
    writeFileSync(packPath, changed);

    app = await launchApp({ dirs });
    running.push(app);
    const again = await readyStatus(app);
    assert.equal(again.value.ready, true);
    assert.deepEqual(readFileSync(packPath), stored, "the changed pack was refused and the build's own put back");
    assert.equal(again.value.sha256, status.value.sha256);
  });
});
