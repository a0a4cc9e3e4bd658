import { strict as assert } from "node:assert";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchApp } from "../lib/app.mjs";

describe("command transport", () => {
  let app;
  before(async () => {
    app = await launchApp();
  });
  after(async () => {
    await app?.quit();
  });

  it("saves a project file atomically through save_file_atomic", async () => {
    const path = join(app.dirs.home, "My Novel.qlmr");
    const content = JSON.stringify({ version: 2, title: 'A "quoted" title' }, null, 2);
    const answer = await app.call("save_file_atomic", { path, content });
    assert.deepEqual(answer, { ok: true, value: null });
    assert.equal(readFileSync(path, "utf8"), content);
    assert.deepEqual(readdirSync(app.dirs.home), ["My Novel.qlmr"], "no temporary file is left behind");
  });

  it("keeps the whole of a text that holds a lone surrogate, with U+FFFD in its place", async () => {
    const path = join(app.dirs.home, "Lone.qlmr");
    const answer = await app.call("save_file_atomic", { path, content: "before \ud800 after \udfff end" });
    assert.deepEqual(answer, { ok: true, value: null });
    assert.equal(readFileSync(path, "utf8"), "before \ufffd after \ufffd end");
  });

  it("takes a long text posted ahead of its call once, by its token, whole or in parts", async () => {
    const path = join(app.dirs.home, "Posted.qlmr");
    const parted = join(app.dirs.home, "Parted.qlmr");
    const text = `{"t":"${"Elle ouvrit la porte \u2014 \u201cdéjà\u201d vu. ".repeat(6000)}\ud800"}`;
    const answers = await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const [path, text, parted] = [arguments[0], arguments[1], arguments[2]];
       const ipc = window.webkit.messageHandlers.ipc;
       const call = (args) => ipc.postMessage({ cmd: "save_file_atomic", args }).then(() => "ok", (e) => String(e));
       (async () => {
         const token = "00112233445566778899aabbccddeeff";
         const posted = await fetch("/__stage/" + token, { method: "POST", body: text });
         const badToken = await fetch("/__stage/not-a-token", { method: "POST", body: "x" });
         const first = await call({ path, content: { $staged: token } });
         const again = await call({ path, content: { $staged: token } });
         // The second half arrives first; a part past the count is refused.
         const half = Math.floor(text.length / 2);
         const parts = [await fetch("/__stage/" + token + "/1/2", { method: "POST", body: text.slice(half) }),
                        await fetch("/__stage/" + token + "/0/2", { method: "POST", body: text.slice(0, half) }),
                        await fetch("/__stage/" + token + "/2/2", { method: "POST", body: "x" })].map((a) => a.status);
         done([posted.status, badToken.status, first, again, parts, await call({ path: parted, content: { $staged: token } })]);
       })();`,
      path,
      text,
      parted,
    );
    assert.deepEqual(answers.slice(0, 3), [204, 400, "ok"]);
    assert.match(answers[3], /the text posted for this call is not here/);
    assert.equal(readFileSync(path, "utf8"), text.replace("\ud800", "\ufffd"));
    assert.deepEqual(answers.slice(4), [[204, 204, 400], "ok"]);
    assert.equal(readFileSync(parted, "utf8"), readFileSync(path, "utf8"));
  });

  it("rejects a call without a required key, naming it", async () => {
    const path = join(app.dirs.home, "Missing.qlmr");
    const answer = await app.call("save_file_atomic", { path });
    assert.equal(answer.ok, false);
    assert.match(answer.error, /missing required key content/);
    assert.equal(existsSync(path), false);
  });

  it("rejects a value of the wrong type as invalid arguments", async () => {
    const path = join(app.dirs.home, "Wrong.qlmr");
    const answer = await app.call("save_file_atomic", { path, content: 42 });
    assert.equal(answer.ok, false);
    assert.match(answer.error, /invalid args `content` for command `save_file_atomic`/);
    assert.equal(existsSync(path), false);
  });

  it("rejects an unknown command by name", async () => {
    for (const name of ["SAVE_FILE_ATOMIC", "save_file_atomic ", "no_such_command_here"]) {
      const answer = await app.call(name, {});
      assert.equal(answer.ok, false, name);
      assert.match(answer.error, /not found/, name);
    }
  });

  it("refuses a file that is not a project file", async () => {
    const path = join(app.dirs.home, "notes.txt");
    const answer = await app.call("save_file_atomic", { path, content: "x" });
    assert.deepEqual(answer, { ok: false, error: "refused: this command only handles .qlmr project files" });
    assert.equal(existsSync(path), false);
  });

  it("rejects malformed platform calls by their texts and goes on answering", async () => {
    const cases = [
      {
        cmd: "plugin:dialog|open",
        args: { directory: "yes" },
        error: "invalid args `directory` for command `plugin:dialog|open`: expected a boolean, found a string",
      },
      {
        cmd: "plugin:window|set_always_on_top",
        args: { on: null },
        error: "invalid args `on` for command `plugin:window|set_always_on_top`: expected a value, found null",
      },
      { cmd: "plugin:window|exists", args: {}, error: "command plugin:window|exists missing required key label" },
    ];
    for (const { cmd, args, error } of cases) {
      assert.deepEqual(await app.call(cmd, args), { ok: false, error }, cmd);
    }
    assert.deepEqual(await app.call("plugin:window|exists", { label: "main" }), { ok: true, value: true });
    assert.deepEqual(await app.call("plugin:app|name", {}), { ok: true, value: "Quillmere" });
  });
});
