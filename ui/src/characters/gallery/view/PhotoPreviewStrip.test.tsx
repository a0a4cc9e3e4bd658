// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { defaultSettings } from "../../../settings";
import { PlannerController } from "../../../planner/controller";
import { createMemorySession } from "../../../planner/controller/memorySession";
import { PHOTO_CARD, type Board } from "../../../planner/model";
import { testBoard } from "../../../planner/view/testBoards";
import { charactersOf } from "../../pageCharacters";
import { PhotoPreviewStrip } from "./PhotoPreviewStrip";

// Each file becomes the picture "webp:<its name>"; "broken" cannot be read.
vi.mock("../../portraitFromFile", async (original) => ({
  ...(await original<typeof import("../../portraitFromFile")>()),
  portraitFromFile: async (f: File) => {
    if (f.name === "broken") throw new Error("load");
    return `webp:${f.name}`;
  },
}));

const t = testRoot();
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const key = (k: string) =>
  act(() => void document.querySelector(".qm-photoviewer")!.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
const button = (text: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === text)!;
const textOf = (sel: string) => document.querySelector(sel)?.textContent ?? null;
const CARD_PHOTO = "data:image/webp;base64,CARD";

function mount(refs: string[]) {
  const board = testBoard([{ card: "Ada" }, { card: "Harbour" }, { card: null }], { id: "here", name: "Draft Two" });
  board.slotIds[0] = PHOTO_CARD;
  board.slotPhotos = [{ dataUrl: CARD_PHOTO, cropX: 0, cropY: 0, scale: 1, subtitle: "Character" }, null, null];
  board.sceneChars = [null, ["Ada"], null];
  const session = createMemorySession({ boards: [board], activeBoardId: "here" });
  const controller = new PlannerController({ session });
  const characters = charactersOf(session);
  characters.updateRecords({ charRefPhotos: refs.length ? { Ada: refs } : {}, charPhotos: {} });
  const leave = vi.fn();
  const render = () =>
    t.root.render(
      <PhotoPreviewStrip
        name="Ada"
        variant="strip"
        onLeave={leave}
        context={{ board: controller.board() as Board, controller, session, settings: defaultSettings() }}
      />,
    );
  session.subscribe(render);
  act(render);
  const thumbs = () => [...document.querySelectorAll<HTMLButtonElement>(".qm-charphotos-thumb")];
  return { session, controller, characters, thumbs, leave };
}

async function addFiles(texts: string[], types = texts.map(() => "image/png")) {
  const input = document.querySelector<HTMLInputElement>('input[type="file"]')!;
  const files = texts.map((x, i) => new File(["x"], x, { type: types[i] }));
  Object.defineProperty(input, "files", { value: files, configurable: true });
  await act(async () => {
    input.dispatchEvent(new Event("change", { bubbles: true }));
  });
  // The pictures are made in the background: let the page's tasks run until they are in.
  await act(async () => {
    for (let i = 0; i < 20; i++) await new Promise((r) => setTimeout(r, 0));
  });
}

describe("a character's photos", () => {
  it("shows reference photos then card photos with their marks, and says how to collect some when there are none", () => {
    const { thumbs, characters } = mount(["data:r0", "data:r1"]);
    expect(textOf(".qm-charphotos-title")).toBe("Photos · 3");
    expect(thumbs().map((b) => [...b.querySelectorAll(".qm-charphotos-mark")].map((m) => m.textContent))).toEqual([
      ["Ref"],
      ["Ref"],
      ["Main"],
    ]);
    act(() => characters.updateRecords({ charRefPhotos: {} }));
    act(() => characters.removeCardPhoto(characters.characterGallery().Ada[0]));
    expect(textOf(".qm-charphotos-title")).toBe("Photos");
    expect(textOf(".qm-charphotos-empty")).toBe("Add a reference photo, or tag a photo card with Ada, to collect it here.");
  });

  it("shows a name written like markup as those characters", () => {
    const name = "<img src=x onerror=alert(1)>";
    const { session, controller } = mount([]);
    act(() =>
      t.root.render(
        <PhotoPreviewStrip
          name={name}
          variant="grid"
          context={{ board: controller.board() as Board, controller, session, settings: defaultSettings() }}
        />,
      ),
    );
    expect(textOf(".qm-charphotos-empty")).toBe(`Add a reference photo, or tag a photo card with ${name}, to collect it here.`);
    expect(document.querySelector("img")).toBeNull();
  });

  it("steps round in the viewer, makes a photo the main one, and closes on Escape", () => {
    const { thumbs, characters } = mount(["data:r0", "data:r1"]);
    click(thumbs()[0]);
    expect(textOf(".qm-photoviewer-name")).toBe("Ada");
    expect(textOf(".qm-photoviewer-sub")).toBe("Reference · 1 of 3");
    expect(button("Show in track")).toBeUndefined();
    key("ArrowLeft");
    expect(textOf(".qm-photoviewer-sub")).toBe("Ada · Draft Two · 3 of 3");
    expect(button("Main photo").disabled).toBe(true);
    key("ArrowRight");
    key("ArrowRight");
    click(button("Use as main photo"));
    expect(characters.records().charPhotos.Ada).toBe("data:r1");
    expect(button("Main photo")).toBeDefined();
    key("Escape");
    expect(document.querySelector(".qm-photoviewer")).toBeNull();
  });

  it.each([
    [
      "a reference photo that is the main one",
      0,
      "Remove this reference photo? It isn't on any card, so it can't be brought back. It is Ada's main photo too, so that will be cleared.",
    ],
    [
      "a card photo, the main one by its title",
      1,
      "Remove this photo? It will also be deleted from its photo card “Ada” on Draft Two. It is Ada's main photo too, so that will be cleared.",
    ],
  ])("removing %s from the strip asks first in the viewer, then clears it everywhere", (_, at, question) => {
    const { thumbs, characters, session } = mount(["data:r0"]);
    if (at === 0) act(() => characters.updateRecords({ charPhotos: { Ada: "data:r0", Bo: "data:r0" } }));
    click(document.querySelectorAll(".qm-charphotos-remove")[at]);
    expect(textOf(".qm-photoviewer-ask p")).toBe(question);
    click(button("Cancel"));
    expect(thumbs()).toHaveLength(2);
    click(button("Remove"));
    click(document.querySelector(".qm-photoviewer-ask .qm-photoviewer-danger")!);
    expect(thumbs()).toHaveLength(1);
    const r = characters.records();
    if (at === 0) {
      expect(r.charRefPhotos).toEqual({});
      // Both main photos that were it are cleared; the card naming Ada by title gives her its picture again.
      expect(r.charPhotos).toEqual({ Ada: CARD_PHOTO });
    } else {
      expect((session.getState().boards[0].slotPhotos as unknown[])[0]).toBeNull();
      expect(r.charPhotos).toEqual({});
    }
  });

  it("Show in track closes the viewer and the view around it and brings the card forward", () => {
    const { thumbs, controller, leave } = mount([]);
    click(thumbs()[0]);
    click(button("Show in track"));
    expect(document.querySelector(".qm-photoviewer")).toBeNull();
    expect(leave).toHaveBeenCalledTimes(1);
    expect([controller.getUi().currentSlot, controller.getUi().shownSlot]).toEqual([0, 0]);
  });

  it("adds several JPEG and PNG files, skipping others and failures, up to 24 with a message for the cut", async () => {
    const { characters } = mount(Array.from({ length: 20 }, (_, i) => `data:r${i}`));
    await addFiles(["a", "gif", "broken", "b"], ["image/png", "image/gif", "image/png", "image/jpeg"]);
    expect(characters.records().charRefPhotos.Ada.slice(20)).toEqual(["webp:a", "webp:b"]);
    expect(textOf(".qm-charphotos-notice")).toBeNull();
    await addFiles(["c", "d", "e", "f"]);
    expect(characters.records().charRefPhotos.Ada.slice(22)).toEqual(["webp:c", "webp:d"]);
    expect(textOf(".qm-charphotos-notice span")).toBe("A character can hold 24 reference photos, so only the first 2 were added.");
    const add = button("+ Add photo");
    expect([add.disabled, add.title]).toEqual([true, "A character can hold 24 reference photos. Remove one to add another."]);
  });

  it("says so when no file was a picture it could take, and changes nothing", async () => {
    const { characters } = mount([]);
    await addFiles(["gif", "broken"], ["image/gif", "image/png"]);
    expect(textOf(".qm-charphotos-notice span")).toBe("Only JPG and PNG files can be added.");
    expect(characters.records().charRefPhotos).toEqual({});
  });
});
