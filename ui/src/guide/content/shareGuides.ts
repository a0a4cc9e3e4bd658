import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";

export const SHARE_GROUP: GuideGroup = {
  id: "share",
  label: "Share and finish",
  guides: [
    {
      id: "collaborate",
      title: "Collaborate with someone else",
      summary: "Send a copy to a co-writer and bring their changes back in.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Choose **File ▸ Save for Collaboration…**. The copy is a separate file; your own project is not touched.",
        },
        {
          id: "s02",
          text: "When the copy comes back, choose **File ▸ Import Changes from Collaborator…**. Tick the changes you want and leave the rest.",
          noPicture: true,
        },
      ],
    },
    {
      id: "export",
      title: "Draft to export",
      summary: "Turn the manuscript into a file for readers, printers or other programs.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "**File ▸ Compile Manuscript…** builds the book from the scenes' prose, in board order, as Word, EPUB, a script or PDF.",
        },
        {
          id: "s02",
          text: "**File ▸ Export…** writes the plan itself: the board as an outline or as text, or a picture of the board's arc.",
          noPicture: true,
        },
      ],
    },
    {
      id: "scrivener-export",
      title: "Export to Scrivener",
      summary: "Hand the project over to Scrivener as a project of its own.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Choose **File ▸ Export…** and the Scrivener format, then say where the new project goes.",
        },
        {
          id: "s02",
          text: "Each card becomes a document holding its prose, in the board's order.",
          noPicture: true,
        },
      ],
    },
  ],
};
