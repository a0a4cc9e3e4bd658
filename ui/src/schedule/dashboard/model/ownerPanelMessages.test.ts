import { describe, expect, it } from "vitest";
import { checkDashboardMessage, checkPlannerMessage, type BoardLimits } from "./channelMessages";
import { newSceneRequestId, PICTURE_MAX } from "./ownerPanelMessages";

const limits: BoardLimits = {
  slots: 2,
  stackLength: () => 0,
  hasUid: (uid) => uid === "c1",
  hasCharacter: () => false,
  hasLocation: () => false,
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
  ])("drops %s", (_name, raw) => {
    expect(checkDashboardMessage(raw, limits)).toBeNull();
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
});

describe("the planner's boards and answers as the Dashboard takes them", () => {
  it.each([
    ["the boards with the active one among them", { type: "boards", ns: "p", activeBoardId: "b1", boards: [board] }],
    ["an answer with the new scene's uid", { type: "ob-new-scene-result", reqId: "ns-5-abcde", uid: "c9" }],
    ["an answer without a scene", { type: "ob-new-scene-result", reqId: "ns-5-abcde", uid: null }],
  ])("keeps %s", (_name, raw) => {
    expect(checkPlannerMessage(raw)).toEqual(raw);
  });

  it.each([
    ["an active board that is not sent", { type: "boards", ns: "p", activeBoardId: "b2", boards: [board] }],
    ["two boards of one id", { type: "boards", ns: "p", activeBoardId: "b1", boards: [board, board] }],
    ["a board without slots", { type: "boards", ns: "p", activeBoardId: "b1", boards: [{ id: "b1", name: "Draft" }] }],
    ["a board holding a function's place", { type: "boards", ns: "p", activeBoardId: "b1", boards: [{ ...board, titles: [() => 1] }] }],
    ["boards without a namespace", { type: "boards", activeBoardId: "b1", boards: [board] }],
    ["an answer to a request of another form", { type: "ob-new-scene-result", reqId: "1", uid: "c9" }],
    ["an answer whose uid is blank", { type: "ob-new-scene-result", reqId: "ns-5-abcde", uid: "" }],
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
