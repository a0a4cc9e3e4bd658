import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";

export const PLAN_GROUP: GuideGroup = {
  id: "plan",
  label: "Plan and structure",
  guides: [
    {
      id: "outline",
      title: "Blank page to structured outline",
      summary: "Lay a story structure over an empty board and fill its beats.",
      example: "Begins from a new project: **File ▸ New Project**.",
      steps: [
        {
          id: "s01",
          text: "Start a project with **File ▸ New Project**, or give the one you have a new board with **Add ▸ Board**.",
          noPicture: true,
        },
        {
          id: "s04",
          text: "Choose **File ▸ Templates ▸ Story Structures** and pick a structure. Its beats arrive as cards in order, each titled with the job that beat does.",
        },
        {
          id: "s05",
          text: "Work through the cards one at a time: rename each with what happens in your story, and write a line of synopsis under the title.",
          noPicture: true,
        },
        {
          id: "s08",
          text: "The **Card Dock**'s **Starter Packs** hold the cards to start from: drag a **Blank Scene Card**, a **Photo Card** or a **Note/List** onto a track.",
        },
        {
          id: "s09",
          text: "Or click **Add Blank Scene Card** at the end of a track and type the new card's title.",
          noPicture: true,
        },
        {
          id: "s10",
          text: "Add the scenes between the big beats with **Add ▸ Beat Card Before** or **Add ▸ Beat Card After** on the card you have selected.",
          noPicture: true,
        },
      ],
    },
    {
      id: "organising",
      title: "Organising beats, scenes, chapters and acts",
      summary: "Stack beats into scenes, gather scenes into chapters and see the book's shape.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Drop one card onto another to stack them: the stack stands for one scene made of several beats. **Add ▸ Add to Stack** does the same from the menu.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "**View ▸ Card View ▸ Fan Out** lays a stack's cards out along the track so you can read them side by side; **Stack** in the same menu gathers them again.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "Switch the toolbar to **Chapters** to place the scenes in acts and chapters: each scene waits under **Unallocated Scenes** until you drag it into place. **View ▸ Show Chapter Arc Band** shows the story's stages above them.",
        },
      ],
    },
    {
      id: "non-linear",
      title: "Plotting non-linearly",
      summary: "Plan scenes in the order they come to you, and set the book's order later.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "In **Develop** a card can go anywhere on any track: put down the scenes you can see now, wherever they fall, and leave gaps for the rest.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "Give each scene the day it happens in **View ▸ Story Timeline**; the story's own order then stays clear however you arrange the book.",
          noPicture: true,
        },
        {
          id: "s16",
          text: "When the order of the book settles, switch to **Chapters** and drag each scene from **Unallocated Scenes** into its act and chapter.",
        },
      ],
    },
    {
      id: "tracks-boards",
      title: "Tracks or boards: running more than one storyline",
      summary: "When a second storyline belongs on a track of its own, and when on a board of its own.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "A track is a row of the board; a board is a whole plan of its own. A subplot woven through the same book takes a track; a sequel, a backstory or an alternative ending takes a board.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "The board's name on the toolbar opens **Boards**: switch to another board, start one with **New Board**, or rename, reorder and delete them.",
        },
        {
          id: "s06",
          text: "**Add ▸ Track** adds a track to the board. The **Tracks** button on the toolbar lists them: rename one, drag them into another order, or remove one you no longer need.",
        },
        {
          id: "s09",
          text: "A board for characters, places or research can move backstage from **Boards**: it stays in **Develop** and never goes into your manuscript.",
          noPicture: true,
        },
      ],
    },
    {
      id: "move-between-boards",
      title: "Move and copy scenes between boards",
      summary: "Carry cards from one board to another without losing their prose.",
      example: "Works on a project with two boards or more.",
      steps: [
        {
          id: "s01",
          text: "Select the cards to move, then choose Move or Copy to another board. They wait in the **Card Dock** while you switch boards.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "On the other board, place them where they belong. A moved card takes its prose, notes and tags with it.",
          noPicture: true,
        },
      ],
    },
    {
      id: "chapter-stacks",
      title: "Chapter stacks and containers",
      summary: "Use chapter header cards to divide a track into the book's chapters.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "A chapter header card starts a chapter; every card after it, up to the next header, belongs to that chapter.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "The **Chapters** view shows the chapters with their scenes.",
          noPicture: true,
        },
      ],
    },
    {
      id: "templates",
      title: "Templates beyond story structures",
      summary: "Reuse stacks, arcs and whole projects as templates.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "**File ▸ Templates ▸ Stack Templates** adds a ready-made stack of beats, for a scene shape you use often.",
        },
        {
          id: "s02",
          text: "**File ▸ Templates ▸ Arc Tropes** starts an arc from a familiar pattern you can then make your own.",
          noPicture: true,
        },
        {
          id: "s03",
          text: "**File ▸ Templates ▸ Save Current Project as Template** keeps the project's shape, so your next book can start from it.",
          noPicture: true,
        },
      ],
    },
  ],
};
