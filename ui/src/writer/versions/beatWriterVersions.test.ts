import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { createBeatVersionStore } from "./beatVersionStore";
import { beatWriterVersions } from "./beatWriterVersions";
import type { BeatVersion } from "./model/beatVersion";

const file = (ns: string, id: string) => `qm-beat-snaps-v1-${ns}-${id}.json`;
const take = (ts: number, html = `<p>take ${ts}</p>`): BeatVersion => ({ ts, label: `Take ${ts}`, html });

/** Hooks over a store whose side files are `files`; writes land only when `release` is called, as a slow disk would. */
function fixture(files: Record<string, unknown> = {}, options: { slowWrites?: boolean } = {}) {
  let ns = "ns-1";
  const pending: (() => void)[] = [];
  const store = createBeatVersionStore({
    storage: new MemoryStorage(),
    readJson: async (name) => files[name] ?? null,
    writeJson: (name, value) =>
      new Promise<void>((done) => {
        const land = () => {
          files[name] = JSON.parse(JSON.stringify(value));
          done();
        };
        if (options.slowWrites) pending.push(land);
        else land();
      }),
    namespace: () => ns,
    desktop: true,
  });
  let clock = 1_700_000_000_000;
  const hooks = beatWriterVersions(
    store,
    () => ++clock,
    () => ns,
  );
  return {
    store,
    hooks,
    files,
    release: () => pending.splice(0).forEach((f) => f()),
    setNamespace: (next: string) => (ns = next),
  };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

describe("the automatic copy on leaving a beat", () => {
  it.each<[string, [string, string][], number]>([
    ["leaving without changes keeps nothing", [["<p>a</p>", "<p>a</p>"]], 0],
    ["an empty text at opening keeps nothing", [["", "<p>new</p>"]], 0],
    ["one round of changes keeps one copy", [["<p>a</p>", "<p>b</p>"]], 1],
    [
      "two rounds of changes keep two copies",
      [
        ["<p>a</p>", "<p>b</p>"],
        ["<p>b</p>", "<p>c</p>"],
      ],
      2,
    ],
    [
      "a text already kept is not kept twice",
      [
        ["<p>a</p>", "<p>b</p>"],
        ["<p>a</p>", "<p>c</p>"],
      ],
      1,
    ],
  ])("%s", async (_, rounds, copies) => {
    const { hooks, files } = fixture();
    for (const [opening, current] of rounds) {
      hooks.leave("beat-1", opening, current);
      await settle();
    }
    const kept = (files[file("ns-1", "beat-1")] as BeatVersion[] | undefined) ?? [];
    expect(kept.filter((v) => v.auto)).toHaveLength(copies);
    expect(hooks.exist("beat-1")).toBe(copies > 0);
  });

  it("joins a list that so far lives only in its side file instead of replacing it", async () => {
    const { hooks, files } = fixture({ [file("ns-1", "beat-1")]: [take(1), take(2)] });
    hooks.leave("beat-1", "<p>a</p>", "<p>b</p>");
    await settle();
    const kept = files[file("ns-1", "beat-1")] as BeatVersion[];
    expect(kept.map((v) => v.auto ?? false)).toEqual([true, false, false]);
    expect(kept.slice(1)).toEqual([take(1), take(2)]);
  });
});

describe("the list a card opens with", () => {
  it("answers what this session saved over a side file still being written", async () => {
    const { hooks, release } = fixture({ [file("ns-1", "beat-1")]: [take(1)] }, { slowWrites: true });
    hooks.save([take(2), take(1)], "beat-1");
    expect(hooks.open("beat-1", 0, null).list).toEqual([take(2), take(1)]);
    expect(await hooks.load("beat-1")).toEqual([take(2), take(1)]);
    release();
  });

  it("remembers a side-file list, so the beat keeps its id before any save", async () => {
    const { hooks } = fixture({ [file("ns-1", "beat-1")]: [take(1)] });
    expect(hooks.exist("beat-1")).toBe(false);
    expect(await hooks.load("beat-1")).toEqual([take(1)]);
    expect(hooks.exist("beat-1")).toBe(true);
    expect(hooks.open("beat-1", 0, null).list).toEqual([take(1)]);
  });

  it("keeps what one project saved out of another project's beat with the same id", async () => {
    const { hooks, setNamespace } = fixture({ [file("ns-2", "beat-1")]: [take(7)] });
    hooks.save([take(1)], "beat-1");
    setNamespace("ns-2");
    expect(await hooks.load("beat-1")).toEqual([take(7)]);
  });
});
