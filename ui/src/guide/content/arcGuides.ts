import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";

export const ARCS_GROUP: GuideGroup = {
  id: "arcs",
  label: "Arcs",
  guides: [
    {
      id: "arcs-explained",
      title: "What an arc is: questions, plants and knowledge",
      summary: "Three kinds of thread that run through a story, and where each is kept.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "**Story Questions** are what the reader wants answered. Add one with **Add ▸ Story Question**, then mark the scenes where it is raised, kept alive and answered.",
        },
        {
          id: "s02",
          text: "**Plants & Payoffs** pair a detail set up early with the moment it pays off. Open the list with **View ▸ Plants & Payoffs**.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "**Story Knowledge** follows who knows what, and from when. A secret the reader learns before a character does is kept here.",
          noPicture: true,
        },
      ],
    },
    {
      id: "arc-matrix",
      title: "Every thread at once: the Arc Matrix",
      summary: "See every question, plant and piece of knowledge against the scenes that carry them.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Choose **Arcs** on the toolbar. Its **Matrix** lists every thread, questions, plants and knowledge alike, as a row, with the scenes that carry it in order along the row.",
        },
        {
          id: "s02",
          text: "A row whose scenes stop early is a thread the story drops. **Add new Arc Beat** or **Link Existing Scene** at the row's end carries it on.",
          noPicture: true,
        },
      ],
    },
  ],
};
