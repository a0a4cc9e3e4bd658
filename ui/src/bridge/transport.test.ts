import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { postAhead, postSoon, textParts } from "./postAhead";
import { invoke } from "./transport";

const LONG = "é".repeat(128 * 1024);

interface Posted {
  cmd: string;
  args: Record<string, unknown>;
}

let posted: Posted[];
/** What the shell would hand a call, by token: the parts posted, joined in order. */
let bodies: Map<string, string>;

function fetchAnswering(status: number | "offline", refusedPart: number | null = null) {
  const parts = new Map<string, string[]>();
  return vi.fn(async (url: string, init: { body: string }) => {
    if (status === "offline") throw new TypeError("Load failed");
    const [token, index = "0", count = "1"] = url.slice("/__stage/".length).split("/");
    await new Promise((r) => setTimeout(r, 5 * (Number(count) - Number(index)))); // parts arrive out of order
    if (Number(index) === refusedPart) return { status: 400 } as Response;
    const got = parts.get(token) ?? Array<string>(Number(count));
    got[Number(index)] = init.body;
    parts.set(token, got);
    bodies.set(token, got.join(""));
    return { status } as Response;
  });
}

beforeEach(() => {
  posted = [];
  bodies = new Map();
  const ipc = {
    postMessage: async (m: Posted) => {
      posted.push(m);
      return null;
    },
  };
  vi.stubGlobal("window", { webkit: { messageHandlers: { ipc } } });
});

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("long texts cross ahead of their call", () => {
  it("posts a long text as a body and names it by its token in the call", async () => {
    vi.stubGlobal("fetch", fetchAnswering(204));
    await invoke("save_file_atomic", { path: "/p/a.qlmr", contents: LONG });
    expect(posted).toHaveLength(1);
    const { path, contents } = posted[0].args as { path: string; contents: { $staged: string } };
    expect(path).toBe("/p/a.qlmr");
    expect(contents.$staged).toMatch(/^[0-9a-f]{32}$/);
    expect(bodies.get(contents.$staged)).toBe(LONG);
  });

  it("posts a text longer than a part in parts side by side, which the shell joins in order", async () => {
    const fetch = fetchAnswering(204);
    vi.stubGlobal("fetch", fetch);
    const text = "Elle ouvrit la porte \u{1F6AA} — “déjà” vu. ".repeat(40_000);
    await invoke("save_file_atomic", { path: "/p/a.qlmr", contents: text });
    const { contents } = posted[0].args as { contents: { $staged: string } };
    expect(fetch.mock.calls.length).toBeGreaterThan(1);
    expect(fetch.mock.calls.map(([url]) => url)).toEqual(
      fetch.mock.calls.map((_, i, all) => `/__stage/${contents.$staged}/${i}/${all.length}`),
    );
    expect(bodies.get(contents.$staged)).toBe(text);
  });

  it("carries the text whole when the shell refuses one of its parts", async () => {
    vi.stubGlobal("fetch", fetchAnswering(204, 1));
    const text = "x".repeat(1_500_000);
    await invoke("save_file_atomic", { path: "/p/a.qlmr", contents: text });
    expect(posted[0].args.contents).toBe(text);
  });

  it("sends short texts straight through the handler", async () => {
    const fetch = fetchAnswering(204);
    vi.stubGlobal("fetch", fetch);
    await invoke("save_file_atomic", { path: "/p/a.qlmr", contents: LONG.slice(1) });
    expect(fetch).not.toHaveBeenCalled();
    expect(posted[0].args.contents).toBe(LONG.slice(1));
  });

  it.each([
    ["the shell does not take the body", 400],
    ["the request fails", "offline"],
  ] as const)("carries the text whole when %s", async (_, status) => {
    vi.stubGlobal("fetch", fetchAnswering(status));
    await invoke("save_file_atomic", { path: "/p/a.qlmr", contents: LONG });
    expect(posted[0].args.contents).toBe(LONG);
  });

  it("keeps the calls in the order they were made while a text is on its way", async () => {
    vi.stubGlobal("fetch", fetchAnswering(204));
    const calls = [
      invoke("save_file_atomic", { path: "/p/a.qlmr", contents: LONG }),
      invoke("project_lock_refresh", { path: "/p/a.qlmr" }),
      invoke("save_file_atomic", { path: "/p/b.qlmr", contents: LONG }),
      invoke("project_lock_refresh", { path: "/p/b.qlmr" }),
    ];
    await Promise.all(calls);
    expect(posted.map((p) => `${p.cmd} ${String(p.args.path)}`)).toEqual([
      "save_file_atomic /p/a.qlmr",
      "project_lock_refresh /p/a.qlmr",
      "save_file_atomic /p/b.qlmr",
      "project_lock_refresh /p/b.qlmr",
    ]);
    // Once everything is posted, a call goes straight through again.
    const late = invoke("project_lock_refresh", { path: "/p/c.qlmr" });
    expect(posted.at(-1)?.args.path).toBe("/p/c.qlmr");
    await late;
  });

  it("hands a text posted soon to the first call that carries it, and only to that one", async () => {
    const fetch = fetchAnswering(204);
    vi.stubGlobal("fetch", fetch);
    postSoon(LONG);
    expect(fetch).toHaveBeenCalledTimes(1);
    const first = (await postAhead(LONG)) as { $staged: string };
    const second = (await postAhead(LONG)) as { $staged: string };
    expect(fetch).toHaveBeenCalledTimes(2);
    expect(first.$staged).not.toBe(second.$staged);
    expect(bodies.get(first.$staged)).toBe(LONG);
  });
});

describe("a long text's parts", () => {
  const pair = "\u{1F6AA}"; // two UTF-16 units
  it.each([
    ["an even cut", "abcdefgh", 4, 64, ["abcd", "efgh"]],
    ["a cut that would split a surrogate pair moves before it", `abc${pair}efg`, 4, 64, ["abc", `${pair}efg`]],
    ["a pair at the very end stays whole", `abcdef${pair}`, 4, 64, ["abcd", `ef${pair}`]],
    ["a lone high surrogate is cut like any unit", "abc\ud800efgh", 4, 64, ["abc\ud800", "efgh"]],
    ["no more parts than the shell takes", "abcdefghij", 1, 3, ["abc", "def", "ghij"]],
    ["a short text is one part", "abc", 4, 64, ["abc"]],
  ])("%s", (_, text, partLength, mostParts, parts) => {
    expect(textParts(text, partLength, mostParts)).toEqual(parts);
    expect(textParts(text, partLength, mostParts).join("")).toBe(text);
  });
});
