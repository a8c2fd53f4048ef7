/*
 * Keeps the living channels in order of construction, the newest being current.
 */
#include "core/user_channel.h"

#include <vector>

namespace {

std::vector<UserChannel*> channels;

} // namespace

Answer MessageRequest::refusal() const
{
    // The order is the preference: a box with Yes and No gives No, one with only Ok gives Ok.
    for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Abort, Answer::Ok}) {
        if (buttons.contains(answer))
            return answer;
    }
    return Answer::Cancel;
}

UserChannel::UserChannel()
{
    channels.push_back(this);
}

UserChannel::~UserChannel()
{
    std::erase(channels, this);
}

UserChannel* UserChannel::current()
{
    return channels.empty() ? nullptr : channels.back();
}
