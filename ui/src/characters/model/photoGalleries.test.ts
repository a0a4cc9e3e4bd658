import { describe, expect, it } from "vitest";
import { PHOTO_CARD, type Board } from "../../planner/model";
import { automaticPictures, characterGallery, locationGallery, withoutCardPhoto, withoutPicture } from "./photoGalleries";

const photo = (dataUrl: string, subtitle = "") => ({ dataUrl, cropX: 0, cropY: 0, scale: 1, subtitle });

/** One board: slot 0 a Photo Card titled "rook" tagged Mara, slot 1 a "Character" picture titled Rook, slot 2 a scene, with a stacked "Location" picture. */
const board: Board = {
  id: "b1",
  name: "One",
  slotIds: [PHOTO_CARD, PHOTO_CARD, -1],
  titles: ["mara at the quay", "Rook", "Scene"],
  sceneChars: [["Mara"], null, ["Mara"]],
  slotPhotos: [photo("p0"), photo("p1", "Character"), null],
  slotStacks: [null, null, [PHOTO_CARD]],
  stackTitles: [null, null, ["QUAY"]],
  stackPhotos: [null, null, [photo("p2", "Location")]],
  stackLocations: [null, null, ["Quay"]],
  stackChars: [null, null, [null]],
};
const known = { extraChars: [], charProfiles: { Mara: [] }, charPhotos: {}, activeCast: ["Mara"] };
const item = (key: string, slot: number, stack: number | null, title: string, p: string) => ({
  key,
  boardId: "b1",
  boardName: "One",
  slot,
  stack,
  title,
  photo: p,
});

describe("Photo Card galleries", () => {
  it("gather tagged characters and a title naming one, or any title of a Character picture", () => {
    expect(characterGallery([board], known)).toEqual({
      Mara: [item("b1:0:p", 0, null, "mara at the quay", "p0")],
      Rook: [item("b1:1:p", 1, null, "Rook", "p1")],
    });
  });

  it("gather a card's location and a title naming a known location in its known spelling", () => {
    expect(locationGallery([board], ["quay"])).toEqual({ quay: [item("b1:2:0", 2, 0, "QUAY", "p2")] });
  });
});

describe("automatic pictures", () => {
  it("give Rook the Character picture, not Mara a plain tagged one, and the location its Location picture", () => {
    const picked = automaticPictures([board], known, ["Quay"], {});
    expect(picked.charPhotos).toEqual({ Rook: "p1" });
    expect(picked.locationProfiles).toEqual({ Quay: { notes: "", photo: "p2", entries: [] } });
  });

  it("never replace a picture that is there", () => {
    const picked = automaticPictures([board], { ...known, charPhotos: { Rook: "own" } }, ["Quay"], { Quay: { photo: "mine" } });
    expect(picked).toEqual({ charPhotos: null, locationProfiles: null });
  });
});

describe("removing a card's picture", () => {
  it("clears it from the main pictures, the profiles and the card", () => {
    expect(withoutPicture("p1", { Rook: "p1", Mara: "p0" }, { Quay: { photo: "p1" }, Keep: { photo: "p9" } })).toEqual({
      charPhotos: { Mara: "p0" },
      locationProfiles: { Quay: { photo: null }, Keep: { photo: "p9" } },
    });
    expect(withoutCardPhoto(board, { slot: 2, stack: 0 }).stackPhotos).toEqual([null, null, [null]]);
    expect(withoutCardPhoto(board, { slot: 1, stack: null }).slotPhotos).toEqual([photo("p0"), null, null]);
  });
});
