import { describe, expect, it } from "vitest";
import { checkDashboardMessage, checkPlannerMessage, type BoardLimits } from "./channelMessages";
import { newSceneRequestId, PICTURE_MAX } from "./ownerPanelMessages";

const limits: BoardLimits = {
  slots: 2,
  stackLength: () => 0,
  hasUid: (uid) => uid === "c1",
  hasCharacter: () => false,
  hasLocation: (name) => name === "Quay",
};

const PNG = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUg==";
const scene = { title: "APPEARS: The lamp", premise: "Brass, dented", objectName: "The lamp", date: null };
const board = { id: "b1", name: "Draft", slotIds: ["beat", null], titles: ["Arrival", null], stickyNotes: [{ id: "n1", text: "x" }] };

describe("the requests of the planner's own panels in the Dashboard", () => {
  it.each([
    ["the object scan", { type: "ob-scan" }],
    ["the Objects window", { type: "ob-library" }],
    ["a scene for an object", { type: "ob-new-scene", reqId: "ns-1767000000000-a9z0q", scene }],
    ["a dated scene for an object", { type: "ob-new-scene", reqId: "ns-1-00000", scene: { ...scene, date: "1888-05-02" } }],
    ["a scene for a question's answer", { type: "arc-new-scene", kind: "sq", id: "sq-1", role: "end" }],
    ["a scene for a plant", { type: "arc-new-scene", kind: "pp", id: "p", role: "start" }],
    ["a place removed", { type: "loc-remove", name: "Quay" }],
    [
      "a scene for a place's entry",
      {
        type: "loc-new-scene",
        reqId: "ns-9-zzzzz",
        scene: { name: "Quay: a fight", premise: "a fight", chars: ["Ann"], date: "1888-03-05" },
      },
    ],
    ["a Photo Card's picture removed", { type: "loc-card-photo-remove", key: "b1:3:p" }],
    ["a note started for a place", { type: "loc-note", act: "add", name: "Quay" }],
    ["the notes of a place shown", { type: "loc-note", act: "view", name: "Quay" }],
    ["a note opened", { type: "loc-open-note", id: "sn-1" }],
    ["the map at a place", { type: "loc-open-map", name: "Quay" }],
    ["the map", { type: "loc-open-map", name: null }],
  ])("keeps %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toEqual(raw);
  });

  it.each([
    ["a request id of another form", { type: "ob-new-scene", reqId: "x", scene }],
    ["a request id with capitals", { type: "ob-new-scene", reqId: "ns-1-ABCDE", scene }],
    ["a scene without its title", { type: "ob-new-scene", reqId: "ns-1-abcde", scene: { ...scene, title: undefined } }],
    ["a scene whose date is a number", { type: "ob-new-scene", reqId: "ns-1-abcde", scene: { ...scene, date: 3 } }],
    ["a title of a million characters", { type: "ob-new-scene", reqId: "ns-1-abcde", scene: { ...scene, title: "x".repeat(1e6) } }],
    ["an arc kind that is not a list", { type: "arc-new-scene", kind: "char", id: "a", role: "end" }],
    ["a step that is not a step", { type: "arc-new-scene", kind: "pp", id: "a", role: "payoff" }],
    ["a blank arc id", { type: "arc-new-scene", kind: "pp", id: "", role: "end" }],
    ["a place not in the project renamed", { type: "loc-rename", from: "Moon", to: "Sun" }],
    ["a place renamed to nothing", { type: "loc-rename", from: "Quay", to: "  " }],
    ["a place renamed over two lines", { type: "loc-rename", from: "Quay", to: "Old\nquay" }],
    ["a place not in the project removed", { type: "loc-remove", name: "Moon" }],
    [
      "a place scene whose cast is not a list",
      { type: "loc-new-scene", reqId: "ns-9-zzzzz", scene: { name: "x", premise: "", chars: "Ann" } },
    ],
    ["a place scene without a request id", { type: "loc-new-scene", scene: { name: "x", premise: "" } }],
    ["a blank Photo Card key", { type: "loc-card-photo-remove", key: "" }],
    ["a note act that is neither", { type: "loc-note", act: "delete", name: "Quay" }],
    ["notes of a place not in the project", { type: "loc-note", act: "view", name: "Moon" }],
    ["the map at a place not in the project", { type: "loc-open-map", name: "Moon" }],
  ])("drops %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toBeNull();
  });

  it("reads a renamed place's new name trimmed", () => {
    expect(checkDashboardMessage({ type: "loc-rename", from: "Quay", to: " Old quay " }, limits)).toEqual({
      type: "loc-rename",
      from: "Quay",
      to: "Old quay",
    });
  });
});

describe("pictures and nested data in the lists the Dashboard sends", () => {
  const lamp = { id: "o1", name: "The lamp" };
  it.each([
    ["a PNG photo", { ...lamp, photo: PNG }],
    ["WebP and JPEG reference photos", { ...lamp, refPhotos: ["data:image/webp;base64,UklGRg==", "data:image/jpeg;base64,/9j/4AAQ"] }],
    ["no photo", { ...lamp, photo: null, refPhotos: [] }],
    ["facts with scene links", { ...lamp, facts: [{ id: "f", text: "Lit", cardUids: ["c1"], date: null }] }],
  ])("keeps an object with %s", (_name, object) => {
    expect(checkDashboardMessage({ type: "ob-set", objects: [object] }, limits)).not.toBeNull();
  });

  it.each([
    ["an SVG photo", { ...lamp, photo: "data:image/svg+xml;base64,PHN2Zz4=" }],
    ["a photo from the web", { ...lamp, photo: "https://example.com/lamp.png" }],
    ["a photo that is not base64", { ...lamp, photo: "data:image/png;base64,<script>" }],
    ["a photo past the size cap", { ...lamp, photo: `data:image/png;base64,${"A".repeat(PICTURE_MAX)}` }],
    ["thirteen reference photos", { ...lamp, refPhotos: Array(13).fill(PNG) }],
    ["a fact nested past any depth", { ...lamp, facts: [[[[[[[[[["deep"]]]]]]]]]] }],
    ["a description past its length", { ...lamp, description: "x".repeat(200_001) }],
  ])("drops an object with %s", (_name, object) => {
    expect(checkDashboardMessage({ type: "ob-set", objects: [object] }, limits)).toBeNull();
  });

  it.each([
    ["steps of a plant with notes", [{ id: "p", name: "Gun", steps: [{ role: "mid", cardUid: "c1", note: { text: "hm" } }] }], true],
    ["a payoff's text past its length", [{ id: "p", name: "Gun", payoffText: "x".repeat(200_001) }], false],
    ["a field holding a number that is not finite", [{ id: "p", name: "Gun", raisedAt: Number.NaN }], false],
  ])("%s", (_name, payload, kept) => {
    expect(checkDashboardMessage({ type: "pp-update", payload }, limits) !== null).toBe(kept);
  });

  it.each([
    [
      "a notebook with a WebP photo and a gallery",
      { notes: "", photo: "data:image/webp;base64,UklGRg==", entries: [], gallery: [PNG] },
      true,
    ],
    ["a notebook whose photo is far away", { notes: "", photo: "https://example.com/q.jpg", entries: [] }, false],
    [
      "a notebook whose gallery holds an SVG",
      { notes: "", photo: null, entries: [], gallery: ["data:image/svg+xml;base64,PHN2Zz4="] },
      false,
    ],
    [
      "a notebook whose entry text runs past its length",
      { notes: "", photo: null, entries: [{ id: "e", text: "x".repeat(200_001) }] },
      false,
    ],
  ])("%s", (_name, profile, kept) => {
    expect(checkDashboardMessage({ type: "loc-profile", name: "Quay", profile }, limits) !== null).toBe(kept);
  });
});

describe("the planner's boards and answers as the Dashboard takes them", () => {
  it.each([
    ["the boards with the active one among them", { type: "boards", ns: "p", activeBoardId: "b1", boards: [board], pinned: ["Quay"] }],
    ["an answer with the new scene's uid", { type: "ob-new-scene-result", reqId: "ns-5-abcde", uid: "c9" }],
    ["an answer without a scene", { type: "ob-new-scene-result", reqId: "ns-5-abcde", uid: null }],
    ["where a place's scene was made", { type: "loc-new-scene-result", reqId: "ns-5-abcde", slot: 7, uid: "c7" }],
    ["that no place scene was made", { type: "loc-new-scene-result", reqId: "ns-5-abcde", slot: null, uid: null }],
  ])("keeps %s", (_name, raw) => {
    expect(checkPlannerMessage(raw)).toEqual(raw);
  });

  it.each([
    ["an active board that is not sent", { type: "boards", ns: "p", activeBoardId: "b2", boards: [board] }],
    ["two boards of one id", { type: "boards", ns: "p", activeBoardId: "b1", boards: [board, board] }],
    ["a board without slots", { type: "boards", ns: "p", activeBoardId: "b1", boards: [{ id: "b1", name: "Draft" }] }],
    ["a board holding a function's place", { type: "boards", ns: "p", activeBoardId: "b1", boards: [{ ...board, titles: [() => 1] }] }],
    ["boards without a namespace", { type: "boards", activeBoardId: "b1", boards: [board] }],
    ["pinned places that are not names", { type: "boards", ns: "p", activeBoardId: "b1", boards: [board], pinned: [7] }],
    ["an answer to a request of another form", { type: "ob-new-scene-result", reqId: "1", uid: "c9" }],
    ["an answer whose uid is blank", { type: "ob-new-scene-result", reqId: "ns-5-abcde", uid: "" }],
    ["a place scene at slot 1,000,000", { type: "loc-new-scene-result", reqId: "ns-5-abcde", slot: 1_000_000, uid: "c7" }],
    ["a uid without its slot", { type: "loc-new-scene-result", reqId: "ns-5-abcde", slot: null, uid: "c7" }],
  ])("drops %s", (_name, raw) => {
    expect(checkPlannerMessage(raw)).toBeNull();
  });
});

describe("a new scene request's id", () => {
  it.each([
    [1767000000000, 0, "ns-1767000000000-00000"],
    [42.9, 0.999, "ns-42-zzzzz"],
  ])("at %d ms with draws of %d is %s", (now, draw, expected) => {
    expect(newSceneRequestId(now, () => draw)).toBe(expected);
  });
});
