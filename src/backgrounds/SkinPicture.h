#pragma once

struct App;

// The proportions a skin picture may have: its width-to-height ratio strictly between 0.2 and 5.
// A size of 0 either way is refused.
bool IsAcceptedSkinRatio(int pictureWidth, int pictureHeight);

// Whether two width-to-height ratios differ by less than the limit, within the tolerance 1e-7.
bool RatiosDifferByLessThan(double ratio, double otherRatio, double limit);

// The skin picture: the user picks a picture in 通用对话框1; a picture of extreme proportions is
// refused, an accepted one becomes the background, sets the window's height from its proportions
// and is stored (path/skin, path/skinyn); when it does not fit the screen's proportions the user
// may pick another. Ends with the layout and 空闲时钟 running at 1000 ms.
void ChooseSkinPicture(App& app);

// The question whether to change a skin picture whose proportions do not fit the screen's: Yes
// runs ChooseSkinPicture, any other answer settles it (path/skinyn "no").
void OfferAnotherSkinPicture(App& app);
