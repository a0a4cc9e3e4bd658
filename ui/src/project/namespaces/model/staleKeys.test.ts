import { describe, expect, it } from "vitest";
import { otherBoardPhotoKeys, otherProjectKeys } from "./staleKeys";

const KEYS = [
  "qm-char-profiles-v1-nsA",
  "qm-char-profiles-v1-nsB",
  "qm-slotphotos-v1-nsB-b9",
  "qm-slotphotos-v1-nsZ-b1",
  "pp_v1_nsB",
  "history_v1_nsB_b9",
  "kn_v1_nsB",
  "record_v1_nsB",
  "qr:snapv2:nsB:beat",
  "qm-settings-v1",
  "qm-planners-v1",
  "qm-Upper-v1-nsB",
  "qm-char-profiles-vX-nsB",
];

describe("otherProjectKeys", () => {
  it.each([
    [
      "keeps the open namespace and its boards",
      "nsA",
      ["b1"],
      ["qm-char-profiles-v1-nsB", "qm-slotphotos-v1-nsB-b9", "pp_v1_nsB", "history_v1_nsB_b9"],
    ],
    [
      "with no project, takes every per-project key",
      "",
      [],
      [
        "qm-char-profiles-v1-nsA",
        "qm-char-profiles-v1-nsB",
        "qm-slotphotos-v1-nsB-b9",
        "qm-slotphotos-v1-nsZ-b1",
        "pp_v1_nsB",
        "history_v1_nsB_b9",
      ],
    ],
    [
      "a board id protects keys of any namespace that mention it",
      "nsA",
      ["b9"],
      ["qm-char-profiles-v1-nsB", "qm-slotphotos-v1-nsZ-b1", "pp_v1_nsB"],
    ],
    [
      "an unsafe namespace protects nothing",
      "../",
      [],
      [
        "qm-char-profiles-v1-nsA",
        "qm-char-profiles-v1-nsB",
        "qm-slotphotos-v1-nsB-b9",
        "qm-slotphotos-v1-nsZ-b1",
        "pp_v1_nsB",
        "history_v1_nsB_b9",
      ],
    ],
    [
      "an empty board id does not protect everything",
      "nsA",
      [""],
      ["qm-char-profiles-v1-nsB", "qm-slotphotos-v1-nsB-b9", "qm-slotphotos-v1-nsZ-b1", "pp_v1_nsB", "history_v1_nsB_b9"],
    ],
  ])("%s", (_what, ns, boards, dropped) => {
    expect(otherProjectKeys(KEYS, ns, boards)).toEqual(dropped);
  });
});

describe("otherBoardPhotoKeys", () => {
  const photos = [
    "qm-slotphotos-v1-b1",
    "qm-slotphotos-v1-ns-b1",
    "qm-stackphotos-v1-ns-b1",
    "qm-slotphotos-v1-ns-b2",
    "qm-stackphotos-v1-b2",
    "qm-slotphotos-v1-ns-xb1",
    "qm-slotnotes-v1-ns-b2",
  ];
  it.each([
    [["b1"], ["qm-slotphotos-v1-ns-b2", "qm-stackphotos-v1-b2", "qm-slotphotos-v1-ns-xb1"]],
    [["b1", "b2"], ["qm-slotphotos-v1-ns-xb1"]],
    [[], []],
    [["../b1"], []],
  ])("boards %j → drops %j", (boards, dropped) => {
    expect(otherBoardPhotoKeys(photos, boards)).toEqual(dropped);
  });
});
