#ifndef FORMSETUP_H
#define FORMSETUP_H

class QWidget;

// Gives every widget of a built form the form's own font, unless the form gave it another.
// Forms are laid out for their font, whatever the desktop's default; Qt hands a parent's
// font on to no child that a style sheet styles, and most of ours are.
void propagateFormFont(QWidget *form);

#endif // FORMSETUP_H
