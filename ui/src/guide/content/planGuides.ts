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
          text: "Choose **File ▸ Templates ▸ Story Structures** and pick a structure. Its beats arrive as cards in order, each titled with the job that beat does.",
        },
        {
          id: "s02",
          text: "Work through the cards one at a time: rename each with what happens in your story, and write a line of synopsis under the title.",
          noPicture: true,
        },
        {
          id: "s03",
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
      id: "tracks-boards",
      title: "Tracks or boards: running more than one storyline",
      summary: "When a second storyline belongs on a track of its own, and when on a board of its own.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "A track is a row of the board. Give a subplot its own track with **Add ▸ Track** when its scenes are woven through the same book.",
          noPicture: true,
        },
        {
          id: "s02",
          text: "The **Tracks** button on the toolbar lists the board's tracks: rename them, drag them into another order, or remove one you no longer need.",
        },
        {
          id: "s03",
          text: "A board is a whole plan of its own. Use **Add ▸ Board** for a sequel, a backstory or an alternative ending, and switch boards from the board's name on the toolbar.",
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
          noPicture: true,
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
