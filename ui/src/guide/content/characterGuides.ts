import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours with a cast: open one with **File ▸ Open…**.";

export const CHARACTERS_GROUP: GuideGroup = {
  id: "characters",
  label: "Characters",
  guides: [
    {
      id: "character-profile",
      title: "Building a character profile",
      summary: "Give a character a face, a history and the facts you keep checking.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Add someone with **Add ▸ Character**, or open **Characters ▸ Profiles** to see everyone at once.",
        },
        {
          id: "s02",
          text: "Open a profile to fill in what you know: a portrait, their wants and fears, and the facts that must stay true in every scene.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "The **Character Engine** on the toolbar gathers each character's profile, scenes and motivations in one place.",
          noPicture: true,
        },
      ],
    },
    {
      id: "character-map",
      title: "See your cast on the Character Map",
      summary: "Lay out the cast and the ties between them on one map.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Choose **Characters ▸ Character Map**. Each character is a portrait on the map; drag them so that the people who matter to each other stand close.",
        },
        {
          id: "s02",
          text: "Draw a tie from one character to another and name it: rivals, siblings, the one who owes the other a debt.",
          noPicture: true,
        },
      ],
    },
    {
      id: "conflict-scenes",
      title: "Turn character conflict into scenes",
      summary: "Find the pairs who want opposite things and give them scenes together.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open **Characters ▸ Conflicts & Connections**.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "The **Character Motivation Matrix** sets each character against the others: fill a cell with what one wants from the other, or what stands between them.",
        },
        {
          id: "s03",
          text: "Where two characters clash and never meet on the board, add a card for the scene that brings them together.",
          noPicture: true,
        },
      ],
    },
  ],
};
