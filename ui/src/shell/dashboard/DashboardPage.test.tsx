// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const fits = vi.hoisted(() => [] as number[]);
vi.mock("../../bridge", async (importOriginal) => ({
  ...(await importOriginal<object>()),
  IS_DESKTOP: true,
  fitDashboardWidth: async (w: number) => void fits.push(w),
}));

import DashboardPage from "./DashboardPage";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const STATE = {
  ns: "p1",
  nonNullMask: [true, true, false],
  slotTitles: ["The ferry leaves", "Night crossing", ""],
  stackTitles: [[], [], []],
  slotWordCounts: [null, 600, null],
  stackWordCounts: [[], [], []],
  slotActualWordCounts: [200, 100, 0],
  stackActualWordCounts: [[], [], []],
  targetWordCount: 20000,
  targetDeadline: null,
  storyQuestions: [{ id: "sq-1", text: "Who sank the ferry?", status: "open" }],
  plantPayoffs: [],
  knowledgeItems: [],
  allChars: ["Mara", "Teo"],
  charProfiles: { Mara: [{ id: "m1", type: "fear", text: "Deep water" }] },
  charColors: {},
  charNotes: {},
  allLocations: ["The quay"],
  locationProfiles: {},
};

const CHAR_FEED = {
  type: "characters",
  ns: "p1",
  facts: {},
  backstory: {},
  bios: {},
  photos: {},
  order: { mode: "manual", zones: { main: [], secondary: [], extras: [] } },
  pillOrder: [],
  counts: { Mara: 2, Teo: 0 },
  scenes: [{ slot: 0, stack: null, uid: "u0", label: "01", title: "The ferry leaves" }],
};

/** Types into a field as a person does, so React hears it. */
function typeInto(field: HTMLInputElement | HTMLTextAreaElement, value: string) {
  const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(field, value);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

let root: Root | null = null;
let planner: BroadcastChannel;
let heard: { type: string; panels?: string[] }[];

/** Lets the channel deliver what was posted, and React draw what arrived. */
const settle = () => act(() => new Promise<void>((r) => setTimeout(r, 30)));

beforeEach(() => {
  heard = [];
  fits.length = 0;
  planner = new BroadcastChannel("planner-dashboard");
  planner.onmessage = (e: MessageEvent) => heard.push(e.data as { type: string });
  localStorage.clear();
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  planner.close();
  document.body.innerHTML = "";
});

async function mount() {
  const host = document.createElement("div");
  document.body.appendChild(host);
  act(() => {
    root = createRoot(host);
    root.render(<DashboardPage />);
  });
  await settle();
}

const types = () => heard.map((m) => m.type);

/** The boards the planner's own panels read: one board of three slots. */
const BOARDS = {
  type: "boards",
  ns: "p1",
  activeBoardId: "b1",
  boards: [
    {
      id: "b1",
      name: "Draft",
      slotIds: ["beat", "beat", null],
      slotUids: ["c1", "c2", null],
      titles: ["The ferry leaves", "Night crossing", null],
    },
  ],
};
const dot = () => document.querySelector(".qm-dash-dot")?.getAttribute("title");

const words = (n: number) => `<p>${"word ".repeat(n).trim()}</p>`;

/** The board again as Word Count reads it: its prose, a scene's target, the board's target and the words recorded long ago. */
const WC_BOARDS = {
  ...BOARDS,
  boards: [
    {
      ...BOARDS.boards[0],
      notes: [words(200), words(100), null],
      slotWordCounts: [null, 600, null],
      targetWordCount: 20000,
      wordHistory: { "2020-01-01": 100 },
    },
  ],
};

/** The planner's plan, asking `target` words of the board today (none when null). */
function planWith(target: number | null) {
  return {
    type: "schedule-plan",
    ns: "p1",
    activeBoardId: "b1",
    plan: {
      today: "2026-12-28",
      plan: { books: target === null ? [] : [{ bookId: "p1:b1", todayTarget: target }] },
      pace: {},
      books: [],
      projects: [],
      fixed: null,
      jobMinutes: {},
      cards: [],
      suggestions: [],
      nextScenes: [],
      milestones: [],
      brought: {},
      projectId: "p1",
      activeBook: null,
      planText: {},
      toFix: {},
      jobsDoneByBoard: [],
      wordsTodayByKey: {},
    },
  };
}

describe("the Dashboard's end of the channel", () => {
  it("asks for the state and the stored panels it can draw, and waits until a state arrives", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["char", "nope", "today", "wc"]));
    await mount();
    expect(heard).toEqual([{ type: "request-state" }, { type: "dash-panels", panels: ["char", "today", "wc"] }]);
    expect(dot()).toBe("Waiting for the planner");
    expect(document.body.textContent).toContain("Open this dashboard from the Quillmere planner to connect.");
  });

  it("connects on a state whose fields hold, and ignores one that does not", async () => {
    await mount();
    planner.postMessage({ type: "state", state: { ...STATE, slotActualWordCounts: ["lots"] } });
    await settle();
    expect(dot()).toBe("Waiting for the planner");
    planner.postMessage({ type: "state", state: STATE });
    await settle();
    expect(dot()).toBe("Connected to the planner");
    // Word Count draws the board, which comes in its own feed.
    expect(document.querySelector('[data-panel="wc"]')?.textContent).toBe("Reading the story’s boards…");
  });

  it("asks again when a planner starts after it", async () => {
    await mount();
    heard = [];
    planner.postMessage({ type: "planner-ready" });
    await settle();
    expect(types().sort()).toEqual(["dash-panels", "request-state"]);
  });

  it("shows the planner's Word Count over the fed board, sends a target typed at once and shows it, and words today's quota line", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["wc"]));
    await mount();
    planner.postMessage({ type: "state", state: STATE });
    planner.postMessage(WC_BOARDS);
    planner.postMessage(planWith(null));
    await settle();
    const panel = document.querySelector('[data-panel="wc"]')!;
    expect(panel.querySelector(".qm-wc-summary .qm-wc-big")?.textContent).toBe("300");
    expect(panel.querySelector(".qm-wc-of")?.textContent).toMatch(/^\/ 600 target$/);
    // An empty slot shows no row.
    expect([...panel.querySelectorAll(".qm-wc-scene .qm-wc-title")].map((t) => t.textContent)).toEqual([
      "The ferry leaves",
      "Night crossing",
    ]);
    // Without a target for today there is no quota line.
    expect(panel.querySelector(".qm-wc-today-quota")).toBeNull();

    heard = [];
    const field = panel.querySelector<HTMLInputElement>('.qm-wc-scene[data-slot="1"] .qm-wc-scene-target')!;
    typeInto(field, "900");
    await settle();
    expect(heard).toEqual([{ type: "wc-slot", index: 1, value: 900 }]);
    expect(panel.querySelector(".qm-wc-of")?.textContent).toMatch(/^\/ 900 target$/);
    act(() => field.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(field.value).toBe("900");

    heard = [];
    const project = panel.querySelector<HTMLInputElement>('input[aria-label="Project target"]')!;
    typeInto(project, "25,000");
    act(() => project.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    await settle();
    expect(heard).toEqual([{ type: "wc-target", value: 25000 }]);
    expect(panel.querySelector(".qm-wc-progress p")?.textContent).toContain("300 words / 25,000 words written");

    // Today's words are the total less the last one recorded before today.
    planner.postMessage(planWith(500));
    await settle();
    const line = () => panel.querySelector(".qm-wc-today-quota");
    expect([line()?.textContent, line()?.classList.contains("is-done")]).toEqual(["200 of 500 today", false]);
    planner.postMessage(planWith(150));
    await settle();
    expect([line()?.textContent, line()?.classList.contains("is-done")]).toEqual(["200 of 150 today", true]);
  });

  it("keeps the choice of panels, tells the planner, and stops its feeds when the page goes", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["wc"]));
    await mount();
    planner.postMessage({ type: "state", state: STATE });
    await settle();
    heard = [];
    act(() => document.querySelector<HTMLButtonElement>(".qm-dash-picker-button")!.click());
    const today = [...document.querySelectorAll<HTMLButtonElement>(".qm-dash-menu-row")].find((b) => b.textContent === "Today")!;
    act(() => today.click());
    await settle();
    expect(heard).toEqual([{ type: "dash-panels", panels: ["wc", "today"] }]);
    expect(JSON.parse(localStorage.getItem("qm-dashboard-panels-v1")!)).toEqual(["wc", "today"]);
    heard = [];
    act(() => root?.unmount());
    root = null;
    await settle();
    expect(heard).toEqual([{ type: "dash-panels", panels: [] }]);
  });

  it("shows the Character Engine once the characters feed comes, renames at once, and sends typing once after a pause without losing letters", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["char"]));
    await mount();
    planner.postMessage({ type: "state", state: STATE });
    await settle();
    // Without the feed the panel edits nothing: a list sent from an empty mirror would wipe the planner's.
    expect(document.querySelector('[data-panel="char"]')?.textContent).toContain("Waiting for the planner…");
    planner.postMessage(CHAR_FEED);
    await settle();
    // The tools that work on the planner's page are not offered here.
    const panel = document.querySelector('[data-panel="char"]')!;
    expect(panel.querySelector('[aria-label="Open the Character Map"]')).toBeNull();
    heard = [];
    act(() => document.querySelector<HTMLElement>('li[data-character="Mara"]')!.click());
    expect(panel.querySelector('[aria-label="Tagged Notes"]')).toBeNull();
    expect(panel.querySelector(".qm-engine-tabs")).not.toBeNull();
    const nameButton = () => document.querySelector<HTMLButtonElement>(".qm-engine-name")!;
    const rename = (to: string) => {
      act(() => nameButton().click());
      const field = document.querySelector<HTMLInputElement>('input[aria-label="Character name"]')!;
      typeInto(field, to);
      act(() => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    };
    rename("teo");
    await settle();
    expect(document.querySelector(".qm-engine-refused")?.textContent).toBe(
      "There is already a character called “Teo”. Choose another name.",
    );
    expect(heard).toEqual([]);
    rename("Marra");
    await settle();
    expect(heard).toEqual([{ type: "char-rename", name: "Mara", next: "Marra" }]);
    expect(nameButton().textContent).toBe("Marra");

    heard = [];
    act(() => [...document.querySelectorAll<HTMLButtonElement>('[role="tab"]')].find((b) => b.textContent === "Bio")!.click());
    const field = [...document.querySelectorAll<HTMLInputElement>(".qm-engine-bio input")][2]; // Gender
    typeInto(field, "wo");
    // The planner's messages of before the typing arrive meanwhile; the letters typed stay.
    planner.postMessage({ type: "state", state: { ...STATE, allChars: ["Marra", "Teo"] } });
    planner.postMessage({ ...CHAR_FEED, counts: { Marra: 2, Teo: 0 } });
    await settle();
    expect(field.value).toBe("wo");
    typeInto(field, "woman");
    expect(heard).toEqual([]);
    await act(() => new Promise<void>((r) => setTimeout(r, 650)));
    expect(heard).toEqual([{ type: "char-bio", name: "Marra", bio: { gender: "woman" } }]);

    // The wide view covers the Dashboard and leads back to its panels.
    act(() => panel.querySelector<HTMLButtonElement>('[aria-label="Expand character view"]')!.click());
    const wide = panel.querySelector(".qm-engine-wide")!;
    expect(wide.querySelector(".qm-engine-widebar .qm-button")?.textContent).toBe("Panels");
    expect(wide.querySelector('[aria-label="Tagged Notes"]')).toBeNull();
    expect(wide.querySelector(".qm-engine-gallery")).toBeNull();
  });

  it("takes the planner's filters as its own, keeps the writer's ticks here through states of the same filters, and tells the planner nothing", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["char", "loc"]));
    await mount();
    const planned = { ...STATE, allLocations: ["The quay", "The mill"], activeCharFilters: ["Mara"], activeLocationFilter: "The mill" };
    planner.postMessage({ type: "state", state: planned });
    planner.postMessage(CHAR_FEED);
    planner.postMessage(BOARDS);
    await settle();
    const charBox = (name: string) => document.querySelector<HTMLInputElement>(`li[data-character="${name}"] .qm-engine-filterbox`)!;
    const placeBox = (name: string) =>
      [...document.querySelectorAll(".qm-le-row")]
        .find((r) => r.querySelector(".qm-le-rowname")?.textContent === name)!
        .querySelector<HTMLInputElement>(".qm-le-filterbox")!;
    const ticked = () => [charBox("Mara").checked, charBox("Teo").checked, placeBox("The mill").checked, placeBox("The quay").checked];
    expect(ticked()).toEqual([true, false, true, false]);
    heard = [];
    act(() => charBox("Teo").click());
    act(() => placeBox("The quay").click());
    expect(ticked()).toEqual([true, true, false, true]);
    // Ticking does not select the character.
    expect(document.querySelector(".qm-engine-tabs")).toBeNull();
    // The planner edits the story: its filters are the same, so the writer's ticks here stay.
    planner.postMessage({ type: "state", state: { ...planned, slotTitles: ["The ferry sails", "Night crossing", ""] } });
    await settle();
    expect(ticked()).toEqual([true, true, false, true]);
    act(() =>
      [...document.querySelectorAll("button")].find((b) => b.textContent === "Clear filter" && b.closest(".qm-engine-cast"))!.click(),
    );
    expect(ticked()).toEqual([false, false, false, true]);
    await settle();
    expect(heard).toEqual([]);
    // The planner's filters change: the Dashboard takes them.
    planner.postMessage({ type: "state", state: { ...planned, activeCharFilters: ["Teo"], activeLocationFilter: null } });
    await settle();
    expect(ticked()).toEqual([false, true, false, false]);
  });

  it("sends what still waits for a pause under the old name before a rename, so the planner can still place it", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["char"]));
    await mount();
    planner.postMessage({ type: "state", state: STATE });
    planner.postMessage(CHAR_FEED);
    await settle();
    act(() => document.querySelector<HTMLElement>('li[data-character="Teo"]')!.click());
    act(() => [...document.querySelectorAll<HTMLButtonElement>('[role="tab"]')].find((b) => b.textContent === "Bio")!.click());
    heard = [];
    typeInto([...document.querySelectorAll<HTMLInputElement>(".qm-engine-bio input")][0], "19"); // Current Age
    act(() => document.querySelector<HTMLButtonElement>(".qm-engine-name")!.click());
    const field = document.querySelector<HTMLInputElement>('input[aria-label="Character name"]')!;
    typeInto(field, "Teodor");
    act(() => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    await settle();
    expect(heard).toEqual([
      { type: "char-bio", name: "Teo", bio: { age: "19" } },
      { type: "char-rename", name: "Teo", next: "Teodor" },
    ]);
    // Nothing is sent again once the pause is over.
    await act(() => new Promise<void>((r) => setTimeout(r, 650)));
    expect(heard).toHaveLength(2);
  });

  it("sends a question's new status at once as the whole list", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["sq"]));
    await mount();
    planner.postMessage({ type: "state", state: STATE });
    planner.postMessage(BOARDS);
    await settle();
    heard = [];
    const status = document.querySelector<HTMLButtonElement>('.qm-arcside button[aria-label="Status: open"]')!;
    act(() => status.click());
    await settle();
    expect(heard).toEqual([{ type: "sq-update", payload: [{ id: "sq-1", text: "Who sank the ferry?", status: "answered" }] }]);
  });

  it("shows the story objects the planner feeds and sends the whole list with a new one at once", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["objects"]));
    await mount();
    expect(heard.find((m) => m.type === "dash-panels")?.panels).toEqual(["objects"]);
    planner.postMessage({ type: "state", state: STATE });
    planner.postMessage({ type: "objects", ns: "p1", objects: [{ id: "o1", name: "The brass lamp", cardUids: ["c1"] }] });
    planner.postMessage(BOARDS);
    await settle();
    expect([...document.querySelectorAll(".qm-objects-list-name")].map((e) => e.textContent)).toEqual(["The brass lamp"]);
    heard = [];
    const add = document.querySelector<HTMLTextAreaElement>('[aria-label="Object name, or paste a list…"]')!;
    typeInto(add, "Ledger");
    act(() => void add.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    await settle();
    const sent = heard as unknown as { type: string; objects: { id: string; name: string; cardUids: string[] }[] }[];
    expect(sent.map((m) => [m.type, m.objects.map((o) => [o.name, o.cardUids])])).toEqual([
      [
        "ob-set",
        [
          ["The brass lamp", ["c1"]],
          ["Ledger", []],
        ],
      ],
    ]);
  });

  it("renames an object a while after the edit, keeping the new name through the planner's older list", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["objects"]));
    await mount();
    const lamp = { id: "o1", name: "The brass lamp", cardUids: ["c1"] };
    planner.postMessage({ type: "state", state: STATE });
    planner.postMessage({ type: "objects", ns: "p1", objects: [lamp] });
    planner.postMessage(BOARDS);
    await settle();
    act(() => document.querySelector<HTMLButtonElement>(".qm-objects-list-row")!.click());
    act(() => document.querySelector<HTMLButtonElement>(".qm-objects-name")!.click());
    heard = [];
    const name = document.querySelector<HTMLInputElement>('input[aria-label="Object name"]')!;
    typeInto(name, "The storm lantern");
    act(() => void name.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    planner.postMessage({ type: "objects", ns: "p1", objects: [lamp] });
    await settle();
    expect(document.querySelector(".qm-objects-name")?.textContent).toBe("The storm lantern");
    expect(heard).toEqual([]);
    await act(() => new Promise<void>((r) => setTimeout(r, 650)));
    const sent = heard as unknown as { type: string; objects: { name: string }[] }[];
    expect(sent.map((m) => [m.type, m.objects.map((o) => o.name)])).toEqual([["ob-set", ["The storm lantern"]]]);
  });

  it("renames a place and sends a new notebook entry at once, refusing a name another place has", async () => {
    localStorage.setItem("qm-dashboard-panels-v1", JSON.stringify(["loc"]));
    await mount();
    planner.postMessage({ type: "state", state: { ...STATE, allLocations: ["The quay", "The mill"] } });
    planner.postMessage(BOARDS);
    await settle();
    act(() => document.querySelector<HTMLButtonElement>(".qm-le-rowbody")!.click());
    heard = [];
    const rename = (to: string) => {
      act(() => document.querySelector<HTMLButtonElement>(".qm-le-name")!.click());
      const field = document.querySelector<HTMLInputElement>('input[aria-label="Location name"]')!;
      typeInto(field, to);
      act(() => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    };
    rename("the mill");
    expect(document.body.textContent).toContain("There is already a place called The mill.");
    act(
      () =>
        void document
          .querySelector<HTMLInputElement>('input[aria-label="Location name"]')!
          .dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })),
    );
    rename("Old harbour");
    await settle();
    expect(document.querySelector(".qm-le-name")?.textContent).toBe("Old harbour");
    const entry = document.querySelector<HTMLInputElement>('input[aria-label="New entry"]')!;
    typeInto(entry, "Where the ferry waits");
    act(() => void entry.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    await settle();
    const sent = heard as unknown as {
      type: string;
      from?: string;
      to?: string;
      name?: string;
      profile?: { entries: { text: string }[] };
    }[];
    expect(sent.map((m) => [m.type, m.from ?? m.name, m.to ?? m.profile?.entries.map((e) => e.text)])).toEqual([
      ["loc-rename", "The quay", "Old harbour"],
      ["loc-profile", "Old harbour", ["Where the ferry waits"]],
    ]);
  });
});
