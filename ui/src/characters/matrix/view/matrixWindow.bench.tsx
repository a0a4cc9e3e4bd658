// @vitest-environment jsdom
// The matrix's first paint for a large cast: 40 characters with 400
// motivation entries among them and 120 connections, from nothing to every
// column and cell drawn.

import { act } from "react";
import { createRoot } from "react-dom/client";
import { bench, describe, vi } from "vitest";
import { MOTIVATION_TYPES, type CharProfiles } from "../../model";
import { MatrixWindow } from "./MatrixWindow";
import { testMatrixPage } from "./testMatrixPage";

// The photos' side files have no desktop shell to go to here.
vi.mock("../../../bridge", async (original) => ({ ...(await original<object>()), hostWriteJson: async () => {} }));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const CHARACTERS = 40;
const name = (i: number) => `Character ${String(i % CHARACTERS).padStart(2, "0")}`;
const cast = Array.from({ length: CHARACTERS }, (_, i) => name(i));
const profiles: CharProfiles = {};
for (let i = 0; i < 400; i++) {
  (profiles[name(i)] ??= []).push({
    id: `e${i}`,
    type: MOTIVATION_TYPES[(i * 3) % MOTIVATION_TYPES.length].type,
    text: `Motivation ${i} of ${name(i)}`,
  });
}
const links = Array.from({ length: 120 }, (_, i) => ({
  id: `l${i}`,
  entries: [
    { char: name(i), type: "what", entryId: `e${i}` },
    { char: name(i + 1), type: "what", entryId: `e${i + 1}` },
  ],
  linkType: "clash",
  name: "",
  notes: "",
  isWritten: false,
}));
const scenes = Array.from({ length: 60 }, (_, s) => [name(s), name(s + 7), name(s + 13)]);
const page = testMatrixPage(scenes, { charProfiles: profiles, extraChars: cast, cmmState: { groups: [], links } });

describe("the matrix of 40 characters and 400 entries", () => {
  bench("first paint", () => {
    const host = document.createElement("div");
    document.body.appendChild(host);
    const root = createRoot(host);
    act(() => root.render(<MatrixWindow context={page.context} initialView="matrix" onClose={() => {}} />));
    act(() => root.unmount());
    host.remove();
  });
});
